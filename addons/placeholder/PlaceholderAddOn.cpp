/*
 * Shows a single centred notice in place of an editor's controls. One window class serves all the
 * views that the add-on registers.
 */
#include "addons/common/CAddOn.h"
#include "addons/common/EditorIds.h"
#include "addons/common/FormHelpers.h"
#include "addons/common/TEditorWindow.h"
#include "artwork/theme/Fonts.h"
#include "artwork/theme/Theme.h"

#include <QCoreApplication>
#include <QLabel>

namespace {

/// Fills the tab of an editor that is not installed, and says so.
class Placeholder : public CForm
{
    // Gives tr() this class as its context without Q_OBJECT.
    Q_DECLARE_TR_FUNCTIONS(Placeholder)

public:
    Placeholder() : CForm(nullptr, "Placeholder"), m_notice(new QLabel(this))
    {
        setTextColor(m_notice, Theme::kLegend);
        m_notice->setFont(Theme::font(Theme::Face::Regular, 14));
        m_notice->setAlignment(Qt::AlignCenter);
        fillWith(this, m_notice);
        // The qualified call sets the first text without virtual dispatch, and needs m_notice to
        // exist.
        Placeholder::languageChange();
    }

protected:
    void languageChange() override { m_notice->setText(tr("This editor is not installed.")); }

private:
    QLabel *m_notice;
};

struct PlaceholderAddOn : CAddOn
{
    // The parentheses matter: QList(count, value) makes PLACEHOLDER_VIEWS equal entries, whereas
    // braces could be read as a list of elements.
    PlaceholderAddOn()
        : CAddOn({.className = "PlaceholderAddOn",
                  .id = EditorId::PLACEHOLDER_EDITOR,
                  .editors = QList<EditorInfo>(PLACEHOLDER_VIEWS, {.caption = "CORVEX2"}),
                  .newWindow = newWindow<TEditorWindow<Placeholder>>})
    {}
};

} // namespace

CORVEX2_ADDON(PlaceholderAddOn)
