#pragma once

// The editor component as a host drives it.

#include "platform/Com.h"

inline constexpr CLSID CLSID_EditorComponent{"{ADC7696F-CBEC-4A50-AA39-AA08E6D04E7E}"};
inline constexpr CLSID CLSID_EditorPropertyPage{"{12C0686A-138A-4103-9D15-B9E4E7C2E1F1}"};

/// An interface of the host's site that the component only hands on (IPrefsQuery::hostInterface).
inline constexpr IID IID_IMPHostPreferences{"{0958ECAA-6709-4267-9696-33D56FEC4F6A}"};

inline constexpr IID IID_IMPInitialise{"{0958ECA1-6709-4267-9696-33D56FEC4F6A}"};

/// The component's own interface. Called on any thread.
class IMPInitialise : public IUnknown
{
public:
    /// `site` offers IMPPortList, IMPPortControl and IConnectionPointContainer. `client` is the
    /// host's IMPClient itself, or null. Of `flags`, only kMPMidiInputFlag is left standing.
    virtual HRESULT Initialise(IUnknown *site, IUnknown *client, void *unused1, void *unused2,
                               quint32 *flags) = 0;
    /// Needed before the last Release(): the subscription to the site holds a reference.
    virtual HRESULT Uninitialise() = 0;
};

/// Follows a total recall. It is borrowed for the length of IMPServices::recall(), and is called
/// on any thread; it never blocks and never calls the component.
class IMPClientProgressHandler
{
public:
    /// `done` runs from 0 to `total`.
    virtual void progress(quint32 done, quint32 total) = 0;

protected:
    ~IMPClientProgressHandler() = default;
};

inline constexpr IID IID_IMPServices{"{FF804522-7B40-44D4-8C42-BEB656A28101}"};

/// Total recall and the online indicator. Called on any thread. Texts that are handed out come
/// from CoTaskMemAlloc and belong to the caller.
class IMPServices : public IUnknown
{
public:
    /// Copies the whole console into the editor, or the other way with `toConsole`. `option` is an
    /// index into the list of recallOptions(). It returns when the recall is over, so it is called
    /// off the GUI thread: S_OK, E_ABORT when it was cancelled, or another failure.
    virtual HRESULT recall(bool toConsole, IMPClientProgressHandler *handler, unsigned option) = 0;
    virtual HRESULT numberText(int number, char16_t **text) = 0;
    /// Makes a recall that runs on another thread return soon. Always answers E_ABORT.
    virtual HRESULT cancelRecall() = 0;
    /// The URLs of the indicator's two pictures. Either pointer may be null.
    virtual HRESULT statusIcons(char16_t **off, char16_t **on) = 0;
    /// `list` names the kinds of recall, joined by ";". The meaning of the three numbers lies
    /// between host and console model. Any pointer may be null.
    virtual HRESULT recallOptions(ULONG *a, char16_t **list, ULONG *b, bool *offline, ULONG *c) = 0;
};
