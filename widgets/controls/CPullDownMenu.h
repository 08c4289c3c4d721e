#pragma once

#include "memapi/TMemProxy.h"
#include "widgets/Export.h"

#include <QHash>
#include <QLabel>
#include <QPixmap>
#include <QStringList>

class CMenuObject;

/// Shows a parameter's value as an item of a list, in words or as a frame of an image strip, and
/// opens a menu of the items when clicked.
///
/// An item's place in `menuItemList` gives its value. Slots and signals speak of its position in
/// the menu, which differs only when numbers are `sorted`. GUI thread only, except for `process`.
class CORVEX2_WIDGETS_EXPORT CPullDownMenu : public QLabel, public TMemProxy
{
    Q_OBJECT
    CORVEX2_MEM_PROXY
    Q_PROPERTY(QPixmap combinedImage READ combinedImage WRITE setCombinedImage)
    Q_PROPERTY(QString menuItemList READ menuItemList WRITE setMenuItemList)
    Q_PROPERTY(int nSubImages READ nSubImages WRITE setnSubImages)
    Q_PROPERTY(bool enableFocusRect READ focusRectEnabled WRITE setEnableFocusRect)
    Q_PROPERTY(bool sorted READ sorted WRITE setSorted)
    Q_PROPERTY(bool wantCheck READ wantCheck WRITE setWantCheck)

public:
    explicit CPullDownMenu(QWidget *parent = nullptr, const char *name = nullptr);
    ~CPullDownMenu() override;

    QPixmap combinedImage() const { return m_strip; }
    QString menuItemList() const { return m_items.join(u';'); }
    int nSubImages() const { return m_rows; }
    bool focusRectEnabled() const { return m_focusRect; }
    bool sorted() const { return m_sorted; }
    bool wantCheck() const { return m_wantCheck; }
    int selectedItem() const { return m_selected; }

    void popup();
    void connectMemAPI() override { observeParameter(); }

public slots:
    void setCombinedImage(const QPixmap &strip);
    /// Separated by ";". Never writes.
    void setMenuItemList(const QString &text);
    void setnSubImages(int count);
    void setEnableFocusRect(bool on);
    /// Shows, writes and announces another item.
    void setCurrentImage(int position);
    void toggleImage();
    void indexChanged(int position);
    /// Takes effect with the next item list.
    void setSorted(bool on) { m_sorted = on; }
    void setWantCheck(bool on);
    /// Steps no further than the strip has frames, with or without a strip.
    void incMenu();
    void decMenu();

signals:
    void valueChanged(int position);

protected slots:
    void changedTheMenu(int position);

protected:
    void updateDimensions();
    void adjustParams() { setCurrentImage(0); }

    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    bool hasItem(int position) const { return position >= 0 && position < m_items.size(); }
    int minimum() const;
    int menuToMemapi(int position) const { return m_menuToValue.value(position, position); }
    int memapiToMenu(int item) const { return m_valueToMenu.value(item, item); }
    void buildMenu();
    void showParameter(int value);
    void updateCheck(int position);

    CMenuObject *const m_menu;
    QPixmap m_strip;
    QStringList m_items;
    /// The text shown for each menu position.
    QStringList m_texts;
    QHash<int, int> m_menuToValue;
    QHash<int, int> m_valueToMenu;
    int m_current = 0;
    int m_selected = -1;
    int m_rows = 1;
    bool m_focusRect = false;
    bool m_sorted = false;
    bool m_wantCheck = true;
};
