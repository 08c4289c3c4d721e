#pragma once

#include "memapi/Export.h"
#include "memapi/StdIMemAPI.h"

/// The operations that only this family of consoles has. Reached by a cast, not by QueryInterface,
/// so that the windows need not link to the model. Any thread.
class CORVEX2_MEMAPI_EXPORT IMemAPIxtnd : public StdIMemAPI
{
public:
    /// The kind of MAPI_documentModified() that stands for the scene; 1 to 11 are libraries.
    static constexpr int kSceneDocument = 0;
    static constexpr int kVersionStringCount = 12;

    // Answers of MAPI_effectParamInfo().
    static constexpr qintptr kEffectInfoOwnTable = -1;  ///< info: show through value table 4096.
    static constexpr int kEffectSlotUnchanged = 255;    ///< slot: the one that was asked for.
    static constexpr int kEffectSlotGainReduction = 84; ///< slot: the gain-reduction meters.

    /// The extension of \a api; null when \a api is null or has none.
    static IMemAPIxtnd *of(IMemAPI *api);

    /// The remote head-amp parameter behind the input that is patched to \a channel. The caller
    /// sets \a unavailable; \a out is valid when the model has cleared it.
    virtual int MAPI_remoteHeadAmpForPatch(int patchSource, short baseElement, short baseIndex,
                                           short channel, bool *unavailable,
                                           TSingleBaseAddress *out, HRESULT *err = nullptr) = 0;
    virtual HRESULT MAPI_setRemoteHeadAmpForPatch(int patchSource, short baseElement,
                                                  short baseIndex, short channel, int value) = 0;

    /// With \a name, the type code of that add-on effect. With \a type, normalises it in place.
    virtual int MAPI_addOnEffectId(const char *name, int *type = nullptr,
                                   HRESULT *err = nullptr) = 0;
    virtual HRESULT MAPI_effectShortName(int unit, QString *text) = 0;
    virtual HRESULT MAPI_effectTypeName(QString *text, int type) = 0;
    /// \a typeNumber counts from 1.
    virtual HRESULT MAPI_changeEffectType(int typeNumber, int unit) = 0;
    /// Describes the parameter at \a index, shown in widget \a slot, of the effect that \a unit
    /// runs. The caller presets every argument, and the model may change it. S_OK when the
    /// parameter exists.
    virtual HRESULT MAPI_effectParamInfo(qintptr &info, int &slot, QString &name,
                                         TSingleAddress &address, short &index, int unit,
                                         bool &shown) = 0;

    virtual bool MAPI_documentModified(int kind, HRESULT *err = nullptr) = 0;
    virtual HRESULT MAPI_versionString(int index, QString *text) = 0;
    virtual bool MAPI_undoAvailable() = 0;
    virtual bool MAPI_redoAvailable() = 0;

protected:
    ~IMemAPIxtnd() override;
};
