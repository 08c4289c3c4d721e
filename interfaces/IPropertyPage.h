#pragma once

// How the host shows the editor inside one of its windows.

#include "platform/Com.h"

class QWidget;

/// `right` and `bottom` lie just outside the rectangle.
struct RECT
{
    qint32 left = 0;
    qint32 top = 0;
    qint32 right = 0;
    qint32 bottom = 0;
};

struct SIZE
{
    qint32 cx = 0;
    qint32 cy = 0;
};

/// The three texts come from CoTaskMemAlloc and belong to the caller.
struct PROPPAGEINFO
{
    ULONG cb = 0;
    char16_t *pszTitle = nullptr;
    SIZE size;
    char16_t *pszDocString = nullptr;
    char16_t *pszHelpFile = nullptr;
    quint32 dwHelpContext = 0;
};

/// The array comes from CoTaskMemAlloc and belongs to the caller.
struct CAUUID
{
    ULONG cElems = 0;
    GUID *pElems = nullptr;
};

// The commands of IPropertyPage::Show().
inline constexpr unsigned SW_HIDE = 0;
inline constexpr unsigned SW_SHOWNORMAL = 1;
inline constexpr unsigned SW_SHOW = 5;

inline constexpr IID IID_IPropertyPage{"{B196B28D-BAB4-101A-B69C-00AA00341D07}"};

/// An object's user interface. Called on any thread: off the GUI thread Activate(), Show() and
/// Move() are posted, and Deactivate() waits.
class IPropertyPage : public IUnknown
{
public:
    virtual HRESULT SetPageSite(IUnknown *site) = 0;
    /// Builds the page inside `parent`. SetObjects() comes before every activation.
    virtual HRESULT Activate(QWidget *parent, const RECT *rect, bool modal) = 0;
    /// Removes the page. It comes before the parent is destroyed.
    virtual HRESULT Deactivate() = 0;
    virtual HRESULT GetPageInfo(PROPPAGEINFO *info) = 0;
    /// The editor's page takes one object: the component's IUnknown.
    virtual HRESULT SetObjects(ULONG count, IUnknown **objects) = 0;
    virtual HRESULT Show(unsigned command) = 0;
    virtual HRESULT Move(const RECT *rect) = 0;
    virtual HRESULT IsPageDirty() = 0;
    virtual HRESULT Apply() = 0;
    virtual HRESULT Help(const char16_t *helpFolder) = 0;
    virtual HRESULT TranslateAccelerator(void *message) = 0;
};

inline constexpr IID IID_ISpecifyPropertyPages{"{B196B28B-BAB4-101A-B69C-00AA00341D07}"};

/// Names the classes of an object's pages. Called on any thread.
class ISpecifyPropertyPages : public IUnknown
{
public:
    virtual HRESULT GetPages(CAUUID *pages) = 0;
};
