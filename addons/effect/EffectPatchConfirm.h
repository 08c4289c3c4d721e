#pragma once

#include "utilities/IConfirmUserAction.h"

#include <QObject>
#include <QString>

class CPopup;
class IMemAPI;

/// Asks before a popup changes a patch of an effect unit, where the preferences want that. It
/// installs itself on the popup, and is deleted with it. GUI thread only.
class EffectPatchConfirm : public QObject, public NS_Utilities::IConfirmUserAction
{
    Q_OBJECT

public:
    HRESULT confirm(QWidget *popup, int current, int proposed) final;

protected:
    /// A pick, with the texts that name it.
    struct Change
    {
        int current;
        int proposed;
        QString label;
        QString from;
        QString to;
    };

    struct Question
    {
        QString text;
        /// Whether the new patch takes the place of one that exists.
        bool replaces;
    };

    /// `prefix` starts the label of the unit's socket, and `table` names the popup's values.
    EffectPatchConfirm(IMemAPI &api, CPopup &popup, const char *prefix, int table);

    virtual Question question(const Change &change) const = 0;

    IMemAPI &m_api;
    CPopup &m_popup;

private:
    const char *m_prefix;
    int m_table;
};

/// The wording for a unit's inputs.
class EffectInPatchConfirm final : public EffectPatchConfirm
{
public:
    static constexpr int kTable = 16;

    EffectInPatchConfirm(IMemAPI &api, CPopup &popup)
        : EffectPatchConfirm(api, popup, "FXIN", kTable)
    {}

private:
    Question question(const Change &change) const override;
};

/// The wording for a unit's outputs, which may take a destination from another source.
class EffectOutPatchConfirm final : public EffectPatchConfirm
{
public:
    static constexpr int kTable = 37;

    EffectOutPatchConfirm(IMemAPI &api, CPopup &popup)
        : EffectPatchConfirm(api, popup, "FXOUT", kTable)
    {}

private:
    Question question(const Change &change) const override;
};
