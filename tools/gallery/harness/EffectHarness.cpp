/*
 * Loads an add-on library, obtains its plugin from the exported factory and connects it to the
 * model, which must also implement IMemAPIxtnd or the cast throws.
 */
#include "tools/gallery/harness/EffectHarness.h"

#include "interfaces/IEditorExtensions.h"
#include "memapi/IMemAPIxtnd.h"

#include <QLibrary>

#include <stdexcept>

EffectHarness::EffectHarness(const TamrelEffect &effect, IMemAPI &model, QObject *parent)
    : QObject(parent), m_title(effect.title), m_model(dynamic_cast<IMemAPIxtnd &>(model))
{
    QLibrary library(QStringLiteral(CORVEX2_TAMREL_DIR "/") + effect.library);
    library.setLoadHints(QLibrary::PreventUnloadHint);
    const auto factory = reinterpret_cast<TPluginFactory>(library.resolve("tamrel_factory"));
    // Null both when the library fails to load and when it lacks the symbol; errorString tells
    // which.
    if (!factory)
        throw std::runtime_error(library.errorString().toStdString());
    m_plugin = ComPtr<IGenericEditorPluginInterface>::adopt(factory());
    m_plugin->connect(&model, nullptr);
}

void EffectHarness::start(int unit)
{
    // The unit is passed counted from 0, so unit 1 becomes 0.
    m_model.MAPI_changeEffectType(m_model.MAPI_addOnEffectId(m_title) + 1, unit - 1);
}

QWidget *EffectHarness::open(int unit)
{
    QWidget *window = m_plugin->createEditor(unit, nullptr);
    m_plugin->editorExtensions(window, nullptr)->setMemAPI(&m_model);
    m_plugin->showView(window, unit);
    return window;
}
