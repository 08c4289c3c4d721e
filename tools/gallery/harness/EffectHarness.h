#pragma once

#include "interfaces/IGenericEditorPluginInterface.h"
#include "platform/ComPtr.h"

#include <QObject>

class IMemAPIxtnd;

/// An add-on effect for the TAMREL editor.
struct TamrelEffect
{
    const char *library;
    /// The name by which the console model knows the effect.
    const char *title;
};

inline constexpr TamrelEffect kSingleCompressor{"tamrel_trevcompsingle_addon", "KLAMP436S"};
inline constexpr TamrelEffect kTwoChannelCompressor{"tamrel_vanto_addon", "KLAMP470"};
inline constexpr TamrelEffect kStereoCompressor{"tamrel_vantos_addon", "KLAMP470S"};
inline constexpr TamrelEffect kTamrelEffects[] = {kSingleCompressor, kTwoChannelCompressor,
                                                  kStereoCompressor};

/// Stands in for the TAMREL editor, since our own component does not load its add-ons. The library
/// stays loaded for good. GUI thread only.
class EffectHarness : public QObject
{
public:
    /// Throws std::runtime_error when the add-on cannot be loaded.
    EffectHarness(const TamrelEffect &effect, IMemAPI &model, QObject *parent = nullptr);

    IGenericEditorPluginInterface &plugin() const { return *m_plugin; }

    // Units count from 1.

    /// Makes the unit run the effect.
    void start(int unit);
    /// A new window for the unit, bound and locked but not yet shown. The caller owns it.
    QWidget *open(int unit);

private:
    const char *m_title;
    IMemAPIxtnd &m_model;
    ComPtr<IGenericEditorPluginInterface> m_plugin;
};
