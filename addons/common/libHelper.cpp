/*
 * Ties a button's click to a request for the library window: each click runs doLibrary(), which
 * announces the request, asks the client services for the editor and then releases the button.
 */
#include "addons/common/libHelper.h"

#include "addons/common/EditorIds.h"
#include "interfaces/IClientServices.h"

#include <QAbstractButton>
#include <QUuid>

namespace NSLibraryCommon {

libHelper::libHelper(QObject *parent, IClientServices *services, QAbstractButton *button,
                     quint8 page)
    : QObject(parent), m_button(button), m_page(page), m_services(services)
{
    if (button)
        connect(button, &QAbstractButton::clicked, this, &libHelper::doLibrary);
}

void libHelper::doLibrary()
{
    // The window, and this helper with it, may close while the component warns of its window limit.
    const QPointer button = m_button;
    if (m_services) {
        emit aboutToShowPage(this);
        const QUuid library = EditorId::kLibraryWindow;
        QWidget *window = nullptr;
        m_services->openEditor(&library, m_page, &window, nullptr, true);
    }
    // Only the local copy is read here, because m_button would be gone with a helper deleted
    // during openEditor(); the QPointer turns null if the button went too.
    if (button)
        button->setDown(false);
}

libHelper *createLibHelper(QObject *parent, IClientServices *services, QAbstractButton *button,
                           quint8 page)
{
    return new libHelper(parent, services, button, page);
}

} // namespace NSLibraryCommon
