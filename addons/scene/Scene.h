#pragma once

#include "addons/common/tabs/CMemoryTabForm.h"
#include "addons/scene/Layout.h"

#include <QList>

class QButtonGroup;

/// The scene window: four tabs for the editors of other add-ons, and the fade time page.
/// GUI thread only.
class Scene : public NSTabCommon::CMemoryTabForm
{
    Q_OBJECT

public:
    explicit Scene(QWidget *parent = nullptr);

    QSize sizeHint() const override { return {870, 608}; }

public slots:
    /// Numbers the input switches for that pair mode. Each keeps its channel.
    void handle_VerticalChange(int value);

protected:
    void bindTo(IMemAPI &api) override;
    QString unsavedWarning(IMemAPIxtnd &model) const override;
    void languageChange() override;

private:
    void addFadeTimePanel(QWidget *page);
    /// One undo step.
    void switchAll(Layout::Side side, bool on);

    /// The fade switches of each of Layout::kGroups.
    QList<QButtonGroup *> m_fadeSwitches;
};
