#pragma once

#include "widgets/Export.h"
#include "widgets/controls/COnOffButton.h"
#include "widgets/controls/RemoteHeadAmp.h"

#include <QString>

/// The phantom-power switch of the remote head amplifier that is patched to the button's channel.
/// It follows the patch, and is off and disabled while there is no such amplifier.
/// GUI thread, except for process().
class CORVEX2_WIDGETS_EXPORT C48V : public COnOffButton
{
    Q_OBJECT
    Q_PROPERTY(QString xtraInfo READ xtraInfo WRITE setXtraInfo)

public:
    explicit C48V(QWidget *parent = nullptr, const char *name = nullptr);
    ~C48V() override;

    /// The remote parameter, as "kElement/kParameter".
    QString xtraInfo() const;

    void process(const quint8 *rawData, int operation, quint32 extra) override;
    void connectMemAPI() override;
    void disconnectMemAPI() override;

public slots:
    void setXtraInfo(const QString &name);
    void handleStateChanged(int state) override;

protected slots:
    void handle_patchInChange(int);

private:
    RemoteHeadAmp m_remote{*this};
};
