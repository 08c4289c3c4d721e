#pragma once

// What the host tells the component through IMPNotificationSink::Notify(). The component answers
// kMPPortsChanged itself and passes every other message to the console model's MAPI_MPNotify(),
// which answers S_FALSE to one that it does not know:
//
//     if (const auto *ports = messageCast<TMPSetPortsMessage>(message))
//         return usePorts(ports->input, ports->output);
//
// The messages below are sent on the GUI thread, between Initialise() and Uninitialise().

#include "platform/Com.h"

#include <QString>

class QWidget;

/// The head of every message.
struct tagMPMSG
{
    GUID id;
};

/// Null when the message is of another kind.
template<typename Message>
const Message *messageCast(const tagMPMSG &message)
{
    return message.id == Message::kId ? static_cast<const Message *>(&message) : nullptr;
}

inline constexpr IID IID_IMPNotificationSink{"{0958ECAB-6709-4267-9696-33D56FEC4F6A}"};

/// The component's ear for the host. Called on any thread.
class IMPNotificationSink : public IUnknown
{
public:
    virtual HRESULT Notify(const tagMPMSG *message) = 0;
};

/// Ports have come or gone. The message is a bare tagMPMSG, and may be sent on any thread; off the
/// GUI thread the answer is S_FALSE, which is no error.
inline constexpr GUID kMPPortsChanged{"{9DD48DE6-9F3F-4E80-BCB5-4482A5B5240A}"};

/// The user has chosen other ports, or the component asks for the preferred ones once the host has
/// listed its ports; a null identity means none. The model stores them as
/// ePrefInputPort and ePrefOutputPort, because every layout that is loaded assigns the ports from
/// there, and then calls TMIDIProxyInOut::setPorts() on its proxy. Answers S_OK.
struct TMPSetPortsMessage : tagMPMSG
{
    static constexpr GUID kId{"{5B1F0C42-7A6E-4D19-9C53-0E8A41D7B201}"};

    TMPSetPortsMessage(const QUuid &input, const QUuid &output)
        : tagMPMSG{kId}, input(input), output(output)
    {}

    QUuid input;
    QUuid output;
};

/// The stream that the host has just loaded came from this file. The model makes it the document's
/// file, so that the File menu saves there, unless another session has been loaded since. Answers
/// S_OK.
struct TMPDocumentPathMessage : tagMPMSG
{
    static constexpr GUID kId{"{5B1F0C42-7A6E-4D19-9C53-0E8A41D7B202}"};

    explicit TMPDocumentPathMessage(const QString &path) : tagMPMSG{kId}, path(path) {}

    /// Absolute.
    QString path;
};

/// The user wants to keep a session that has no file yet. The model saves it as the File menu
/// would (DSL_save(), which asks for a name and reports failures) and answers with that result:
/// only S_OK means that the session is safe.
struct TMPSaveDocumentMessage : tagMPMSG
{
    static constexpr GUID kId{"{5B1F0C42-7A6E-4D19-9C53-0E8A41D7B203}"};

    explicit TMPSaveDocumentMessage(QWidget *parent) : tagMPMSG{kId}, parent(parent) {}

    /// For the dialogs.
    QWidget *parent;
};

/// What the host shows of the console model. The model calls it on any thread, also under its own
/// lock, so it only stores and posts. A call that repeats the last one does no harm.
class IMPStatusObserver
{
public:
    /// `path` is the file that was last opened or saved, and is empty for a session without one.
    /// Called whenever either value changes.
    virtual void documentChanged(const QString &path, bool modified) = 0;
    /// Whether a console is answering.
    virtual void onlineChanged(bool online) = 0;

protected:
    ~IMPStatusObserver() = default;
};

/// Replaces the model's one observer. The model tells the new one both states before it answers
/// S_OK. Null withdraws the observer, which is never called once that has been answered.
struct TMPWatchStatusMessage : tagMPMSG
{
    static constexpr GUID kId{"{5B1F0C42-7A6E-4D19-9C53-0E8A41D7B204}"};

    explicit TMPWatchStatusMessage(IMPStatusObserver *observer) : tagMPMSG{kId}, observer(observer)
    {}

    IMPStatusObserver *observer;
};
