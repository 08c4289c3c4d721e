#pragma once

#include "addons/outputportAtt/PatchSources.h"
#include "addons/outputportAtt/PortRow.h"
#include "memapi/Address.h"

#include <QObject>

class IMemAPI;
class TNameObserver;

/// The patch of one output port: keeps the row's popup and name label in step with the two
/// parameters that may hold its source, and writes the user's pick. GUI thread only.
class CPortPatch : public QObject
{
    Q_OBJECT

public:
    /// The outputs of a card differ by `index`, and `channel` is their slot. Every other port has
    /// a channel of its own, and no index.
    CPortPatch(QWidget *form, IMemAPI &api, const PortRow &row, const PortKind &kind, int channel,
               int index = TSingleBaseAddress::kUnset);

    /// Fetches the popup's texts again. Writes nothing.
    void reloadSources();

private:
    TSingleBaseAddress address(short element) const;
    int sourceIn(short element) const;
    short elementFor(int source) const;

    void pruneSources();
    void writePick(int source);
    void showSource();
    void setSourceName(int source);

    IMemAPI &m_api;
    const PortRow m_row;
    const PortKind m_kind;
    const int m_channel;
    const int m_index;
    /// A child of the label.
    TNameObserver *m_nameObserver = nullptr;
    int m_namedSource = kNoSource;
    bool m_showing = false;
};
