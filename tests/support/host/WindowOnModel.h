#pragma once

#include "interfaces/IEditorExtensions.h"
#include "interfaces/IGenericEditorPluginInterface.h"
#include "tests/support/host/TestHost.h"
#include "tests/support/model/TestModel.h"

#include <QPointer>

#include <gtest/gtest.h>

#include <stdexcept>

/// A fixture for an add-on's window that is bound to a TestModel instead of the component's own
/// model, so that a test can count its writes and wait for its notifications. Link
/// `corvex2_test_host` and `corvex2_test_model`. GUI thread only.
class WindowOnModel : public testing::Test
{
protected:
    ~WindowOnModel() override { delete window; }

    void open(const QUuid &addOn, int view = 1)
    {
        IGenericEditorPluginInterface *plugin = nullptr;
        if (host.services()->findAddOn(&addOn, &plugin) != S_OK)
            throw std::runtime_error("The add-on is not loaded.");
        window = plugin->createEditor(view, nullptr);
        plugin->editorExtensions(window, nullptr)->setMemAPI(model.api());
        plugin->showView(window, view);
        window->show();
        model.settle();
    }

    /// The widget at the end of a path of object names, as in "page/button".
    template<typename Widget>
    Widget *find(const QString &path) const
    {
        QWidget *widget = window;
        for (const QString &name : path.split('/'))
            widget = widget ? widget->findChild<QWidget *>(name) : nullptr;
        if (auto *found = qobject_cast<Widget *>(widget))
            return found;
        throw std::runtime_error("No such widget: " + path.toStdString());
    }

    TestHost host;
    TestModel model;
    QPointer<QWidget> window;
};
