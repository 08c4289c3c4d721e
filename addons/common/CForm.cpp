/*
 * Gives forms their common font, binds them to a console model and turns Qt's language event into
 * languageChange().
 */
#include "addons/common/CForm.h"

#include "artwork/theme/Fonts.h"
#include "memapi/IMemAPI.h"

#include <QEvent>

CForm::CForm(QWidget *parent, const QString &name) : CPanel(parent, name)
{
    // Child widgets without a font of their own inherit it.
    setFont(Theme::namedFont(Theme::kDotFont1));
}

void CForm::bindTo(IMemAPI &api)
{
    api.MAPI_bindObject(this, 0);
}

void CForm::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        languageChange();
    CPanel::changeEvent(event);
}
