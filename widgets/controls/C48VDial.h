#pragma once

#include "widgets/Export.h"
#include "widgets/controls/CDial.h"
#include "widgets/controls/RemoteHeadAmp.h"

#include <QString>

/// A knob, such as the gain, of the remote head amplifier that is patched to the dial's channel.
/// It follows the patch, and is at 0 and disabled while there is no such amplifier.
/// GUI thread, except for process().
class CORVEX2_WIDGETS_EXPORT C48VDial : public CDial
{
    Q_OBJECT
    Q_PROPERTY(QString xtraInfo READ xtraInfo WRITE setXtraInfo)

public:
    /// The name is not used: call setObjectName().
    explicit C48VDial(QWidget *parent = nullptr, const char *name = nullptr);
    ~C48VDial() override;

    /// The remote parameter, as "kElement/kParameter".
    QString xtraInfo() const;

    void process(const quint8 *rawData, int operation, quint32 extra) override;
    void connectMemAPI() override;
    void disconnectMemAPI() override;
    void setNamedAddress(const QString &name) override;

public slots:
    void setXtraInfo(const QString &name);

signals:
    /// Emitted when the dial is polished, and whenever it is enabled or disabled.
    void enabledUpdate(bool enabled);

protected slots:
    void handle_patchInChange(int);

protected:
    int changeMemApiValue() override;
    bool event(QEvent *event) override;

private:
    RemoteHeadAmp m_remote{*this};
};
