#pragma once

#include "widgets/Export.h"

#include <QLineEdit>
#include <QPointer>

#include <optional>

class QMenu;

/// The field in which names are typed. It takes only characters that the console can show. An
/// edit begins with the keyboard focus and ends in exactly one of `acceptEdit` and `abortEdit`.
/// A click that begins an edit selects the whole name, so that typing replaces it. GUI thread only.
class CORVEX2_WIDGETS_EXPORT CNameEditor : public QLineEdit
{
    Q_OBJECT
    Q_PROPERTY(TrancateMode trancateMode READ trancateMode WRITE setTrancateMode)

public:
    /// The white space that `setText` removes.
    enum TrancateMode { TrimNone, TrimLeading, TrimTrailing, TrimBoth };
    Q_ENUM(TrancateMode)

    explicit CNameEditor(QWidget *parent = nullptr, const char *name = nullptr);

    TrancateMode trancateMode() const { return m_trancateMode; }
    /// Lets an edit go on while the field's context menu is open.
    void setUsePopupMenuMode(bool on) { m_usePopupMenuMode = on; }

public slots:
    void forceAbort();
    void finishEditing();
    /// Hides the base's slot, which is not virtual: a call through a `QLineEdit` does not trim.
    void setText(const QString &text);
    void setTrancateMode(CNameEditor::TrancateMode mode) { m_trancateMode = mode; }

signals:
    void abortEdit();
    void acceptEdit();

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    /// Stored names are filled up with blanks, which would leave no room to type.
    void dropPadding();
    void placeLine();

    TrancateMode m_trancateMode = TrimNone;
    bool m_editing = false;
    bool m_usePopupMenuMode = false;
    /// The next left press selects the whole name: it is the click that began the edit.
    bool m_pressSelects = false;
    /// A press has selected the name before the focus came.
    bool m_selectedBeforeFocus = false;
    /// Where the press that began the edit went down, until it is released or becomes a drag.
    std::optional<QPoint> m_focusingPress;
    QPointer<QMenu> m_contextMenu;
};
