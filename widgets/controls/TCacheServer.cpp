/*
 * Finds the server nearest to a widget by climbing its chain of parents, starting with the widget
 * itself.
 */
#include "widgets/controls/TCacheServer.h"

#include <QWidget>

TCacheServer::~TCacheServer() = default;

TCacheServer *findCacheServer(QWidget *widget, QString *caption)
{
    for (; widget; widget = widget->parentWidget()) {
        // A server is no QWidget by type, so this casts across to another base of the same object,
        // which needs run-time type information.
        if (auto *server = dynamic_cast<TCacheServer *>(widget)) {
            if (caption)
                *caption = widget->windowTitle();
            return server;
        }
    }
    return nullptr;
}
