#pragma once

#include "widgets/Export.h"
#include "widgets/meters/CStreamMeter.h"

#include <QPixmap>
#include <QPointer>

class CSimpleNotifier;

/// A lamp that compares a level with thresholds. Its strip holds the looks off, below and at or
/// above the threshold; or, with a table of the model, one look for each band, loudest first.
/// GUI thread, except for process().
class CORVEX2_WIDGETS_EXPORT CThresholdMeter : public CStreamMeter
{
    Q_OBJECT
    Q_PROPERTY(QPixmap combinedImage READ combinedImage WRITE setCombinedImage)
    Q_PROPERTY(int nSubImages READ nSubImages WRITE setnSubImages)
    Q_PROPERTY(int meterThresholdTableId READ meterThresholdTableId WRITE setMeterThresholdTableId)
    Q_PROPERTY(int thresholdLevel READ thresholdLevel WRITE setThresholdLevel)
    Q_PROPERTY(QString stateNamedAddress READ stateNamedAddress WRITE setStateNamedAddress)
    Q_PROPERTY(
        QString thresholdNamedAddress READ thresholdNamedAddress WRITE setThresholdNamedAddress)

public:
    explicit CThresholdMeter(QWidget *parent = nullptr, const char *name = nullptr);
    ~CThresholdMeter() override;

    QPixmap combinedImage() const { return m_image; }
    int nSubImages() const { return m_subImages; }
    int meterThresholdTableId() const { return m_tableId; }
    int thresholdLevel() const { return m_thresholdLevel; }
    QString stateNamedAddress() const { return m_stateAddress; }
    QString thresholdNamedAddress() const { return m_thresholdAddress; }

    /// The sub-image that the level, the state and the online state call for.
    int thresholdState() const;
    int currentImage() const { return m_currentImage; }
    /// Ignores an index that the strip does not have.
    void setCurrentImage(int index);
    /// Fixes the size to one sub-image. The owner calls it after setting the strip and its count.
    void adjustParams();
    void setupMeterThresholdTable();

    void connectMemAPI() override;
    void disconnectMemAPI() override;
    void repaintScreenPrimitive(QPainter &painter) override;

public slots:
    void resetMeter() override;
    void triggerUpdate() { setCurrentImage(thresholdState()); }
    /// The value of the parameter that switches the lamp on.
    void changeState(int state);
    void changeThreshold(int threshold);

    void setCombinedImage(const QPixmap &image);
    void setnSubImages(int count);
    void setThresholdLevel(int level);
    // These three take effect at the next connection.
    void setMeterThresholdTableId(int id) { m_tableId = id; }
    void setStateNamedAddress(const QString &name) { m_stateAddress = name; }
    void setThresholdNamedAddress(const QString &name) { m_thresholdAddress = name; }

protected:
    void showReading() override { triggerUpdate(); }
    void onlineStateChanged() override;

private:
    CSimpleNotifier *follow(const QString &name, void (CThresholdMeter::*slot)(int));
    void deleteNotifiers();

    QPixmap m_image;
    QString m_stateAddress;
    QString m_thresholdAddress;
    QPointer<CSimpleNotifier> m_stateNotifier;
    QPointer<CSimpleNotifier> m_thresholdNotifier;
    std::span<const quint16> m_table;
    int m_tableId = 0;
    int m_subImages = 3;
    int m_currentImage = 0;
    int m_state = 0;
    quint16 m_threshold = 0;
    quint16 m_thresholdLevel = 0;
};
