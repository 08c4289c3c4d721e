#pragma once

#include "addons/common/CForm.h"
#include "addons/common/patch/PatchChange.h"
#include "addons/common/patch/PatchLayout.h"

#include <QList>

class CGrid;
class IClientServices;

namespace Patch {

class CPatchEditor;
class PatchRowHeader;

/// A patch window: its buttons, and one or two grids beside a row header. It asks before a patch
/// is changed, where the console's preferences say so. GUI thread only.
class CPatchForm : public CForm
{
    Q_OBJECT

public:
    /// For the library button, and to learn whether this window is the active one. May be null.
    void setServices(IClientServices *services);

protected:
    /// `info` must outlive the form.
    explicit CPatchForm(const WindowInfo &info);

    /// In the order of WindowInfo::grids.
    CGrid *grid(int index = 0) const;
    void clearSelectedHeader();

    /// Vetoes a change that the user declines. The window may be gone afterwards.
    virtual void confirmPatch(const CPatchEditor &editor, const PatchChange::Proposal &proposal);

    void bindTo(IMemAPI &api) override;
    void languageChange() final;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLayout *createTopRow();
    QWidget *createSetupGroup();
    QWidget *createQvkGroup();
    QWidget *createPatchSite();
    QWidget *createEditor(QWidget *site, const GridInfo &info);

    void scrollAllTo(int y);
    void onVerticalPairModeChange(int mode);
    void slotUpdateEffectNums(int activeEffects);
    QWidget *activeWindowAround() const;

    const WindowInfo &m_info;
    PatchRowHeader *m_rowHeader;
    QList<CPatchEditor *> m_editors;
    IClientServices *m_services = nullptr;
    bool m_scrolling = false;
};

} // namespace Patch
