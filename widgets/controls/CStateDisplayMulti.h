#pragma once

#include "memapi/TMemProxy.h"
#include "widgets/Export.h"

#include <QList>
#include <QPixmap>
#include <QString>
#include <QWidget>

#include <memory>

/// A read-only column of lamps, each lit by one bit of the widget's own parameter or of up to four
/// others that xtraInfo names. It is composed from two pictures of the whole column, one all lit
/// and one all dark. Widgets of one name under a TCacheServer share their settings. GUI thread,
/// except for process().
class CORVEX2_WIDGETS_EXPORT CStateDisplayMulti : public QWidget, public TMemProxy
{
    Q_OBJECT
    CORVEX2_MEM_PROXY
    Q_PROPERTY(QPixmap pixImgOnList READ getImgOnList WRITE setImgOnList)
    Q_PROPERTY(QPixmap pixImgOffList READ getImgOffList WRITE setImgOffList)
    Q_PROPERTY(int iTtlNumber READ getTtlNumber WRITE setTtlNumber)
    Q_PROPERTY(QString strItemGroups READ getItemGroups WRITE setItemGroups)
    Q_PROPERTY(QString strItemStarts READ getItemStarts WRITE setItemStarts)
    Q_PROPERTY(int iImageHeight READ getImageHeight WRITE setImageHeight)
    Q_PROPERTY(QString xtraInfo READ xtraInfo WRITE setXtraInfo)

public:
    explicit CStateDisplayMulti(QWidget *parent = nullptr, const char *name = nullptr);
    ~CStateDisplayMulti() override;

    QPixmap getImgOnList() const;
    QPixmap getImgOffList() const;
    int getTtlNumber() const;
    QString getItemGroups() const;
    QString getItemStarts() const;
    int getImageHeight() const;
    QString xtraInfo() const;

    void connectMemAPI() override;
    void disconnectMemAPI() override;

public slots:
    void setImgOnList(const QPixmap &column);
    void setImgOffList(const QPixmap &column);
    /// The number of lamps. With any number but 18, the first shows bit 6 of the own parameter.
    void setTtlNumber(int count);
    /// The lamps that begin a group, and the y of each, both separated by ";".
    void setItemGroups(const QString &items);
    void setItemStarts(const QString &positions);
    /// The height of one lamp; 0 divides the picture evenly.
    void setImageHeight(int height);
    /// A composite address. Its parameters are watched from the next connection on.
    void setXtraInfo(const QString &address);

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    struct CStateDisplayMulti_PD;

    void sortGroups();
    void parseXtraInfo();
    bool isLit(int item) const;
    void reCalc();

    std::shared_ptr<CStateDisplayMulti_PD> m_data;
    QPixmap m_column;
    QList<quint32> m_observedKeys;
};
