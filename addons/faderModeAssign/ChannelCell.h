#pragma once

#include "addons/common/CPanel.h"

class CPopup;
class QLabel;
class TNameObserver;

/// Chooses the channel that one DCA fader moves in one bank, and shows that channel's name.
/// GUI thread only.
class ChannelCell : public CPanel
{
    Q_OBJECT

public:
    /// Bank and fader count from 0.
    ChannelCell(QWidget *parent, const QPoint &position, int bank, int fader);

    /// Leaves the fader without a channel.
    void clear();

private:
    void selectChannel(int value);
    void showName(const char *element, int channel);

    CPopup *m_popup;
    QLabel *m_label;
    TNameObserver *m_nameObserver;
};
