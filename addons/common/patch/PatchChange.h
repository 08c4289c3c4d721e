#pragma once

#include "addons/common/patch/PatchLayout.h"

#include <QCoreApplication>
#include <QString>

class IMemAPI;

namespace Patch {

/// A change that a grid proposes, in the words in which the user is asked about it.
/// GUI thread only.
class PatchChange
{
    Q_DECLARE_TR_FUNCTIONS(PatchChange)

public:
    /// The arguments of CGrid::aboutToChangeValue().
    struct Proposal
    {
        int row;
        int column;
        int value;
    };

    /// `rowSource` is what the row takes in: the source of an input, or the return of an insert.
    PatchChange(IMemAPI &api, const GridInfo &grid, const Proposal &proposal, int rowSource);

    /// Whether the console's two preferences ask for a question. Not when it has none.
    bool needsConfirmation() const;
    QString question() const;

private:
    void describeSource(const GridInfo &grid, int rowSource);
    void describeDestination(const GridInfo &grid, int rowSource);
    QString rowText(const GridInfo &grid) const;
    QString text(TextTable table, int value) const;

    IMemAPI &m_api;
    const Proposal m_proposal;
    QString m_subject;
    QString m_from;
    QString m_to;
    bool m_occupied = false;
    /// Whether the change touches an equaliser and an insert of which one is spoken for.
    bool m_alreadyPatched = false;
    QString m_takenSource;
    QString m_takenBy;
};

} // namespace Patch
