#pragma once

#include "widgets/Export.h"
#include "widgets/meters/CStreamMeter.h"

#include <QList>
#include <QPixmap>

/// A needle or segment meter cut from a grid of pictures: the level picks the sub-image, and the
/// owner picks the category. GUI thread, except for process().
class CORVEX2_WIDGETS_EXPORT CPixmapMeter : public CStreamMeter
{
    Q_OBJECT
    Q_PROPERTY(QPixmap combinedImage READ combinedImage WRITE setCombinedImage)
    Q_PROPERTY(SubDirection subDirection READ subDirection WRITE setSubDirection)
    Q_PROPERTY(int nSubImages READ nSubImages WRITE setnSubImages)
    Q_PROPERTY(int nImageCategories READ nImageCategories WRITE setnImageCategories)
    Q_PROPERTY(QString boundList READ boundList WRITE setBoundList)
    Q_PROPERTY(int meterTableId READ meterTableId WRITE setMeterTableId)

public:
    /// Whether the sub-images of one category form a column or a row.
    enum SubDirection { ColImages, RowImages };
    Q_ENUM(SubDirection)

    explicit CPixmapMeter(QWidget *parent = nullptr, const char *name = nullptr);
    ~CPixmapMeter() override;

    QPixmap combinedImage() const { return m_image; }
    SubDirection subDirection() const { return m_direction; }
    int nSubImages() const { return static_cast<int>(m_bounds.size()); }
    int nImageCategories() const { return m_categories; }
    QString boundList() const { return m_boundList; }
    int meterTableId() const { return m_tableId; }
    /// The category.
    int currentImage() const { return m_category; }
    /// The sub-image.
    int displayedIndex() const { return m_index; }

    /// Fixes the size to one sub-image. The setters of the counts and the direction call it.
    void adjustParams();

    void connectMemAPI() override;
    void repaintScreenPrimitive(QPainter &painter) override;

public slots:
    /// Selects a category; ignores one that the grid does not have.
    void setCurrentImage(int category);
    /// The level codes at which the sub-images after the first begin: hexadecimal, ascending,
    /// separated by ";". They apply where the model has no table.
    void setBoundList(const QString &list);
    /// Takes effect at the next connection.
    void setMeterTableId(int id) { m_tableId = id; }
    void setSubDirection(CPixmapMeter::SubDirection direction);
    void setnSubImages(int count);
    void setnImageCategories(int count);
    void setCombinedImage(const QPixmap &image);

protected:
    void setupMeterTable() { m_consoleTable = consoleTable(m_tableId); }
    int meterLevelIndex(quint16 level) const;
    void showReading() override;

private:
    void setupBoundTable();
    QSize grid() const;

    QPixmap m_image;
    QString m_boundList;
    QList<quint16> m_bounds = {0}; ///< One for each sub-image; the last is never searched.
    std::span<const quint16> m_consoleTable;
    int m_tableId = 0;
    int m_categories = 1;
    int m_category = 0;
    int m_index = 0;
    SubDirection m_direction = ColImages;
};
