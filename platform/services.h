// The outside world the program talks to: message boxes, the shell, the executable's place, the clock.
// The program installs the desktop's services at start; a test installs its own before building windows.
#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <memory>

namespace platform {

enum class MessageIcon
{
    Information,
    Error,
    None
};
enum class MessageButtons
{
    Ok,
    OkCancel
};
enum class MessageResult
{
    Ok,
    Cancel
};

struct MessageRequest
{
    QString caption;
    QString text;
    MessageIcon icon = MessageIcon::Information;
    MessageButtons buttons = MessageButtons::Ok;
};

class Services
{
public:
    virtual ~Services() = default;
    // Shows a modal box centred on the screen and returns the button pressed.
    virtual MessageResult showMessage(const MessageRequest &request) = 0;
    // Hands a web address or a mailto: link to the desktop's standard opener.
    virtual void shellOpen(const QString &target) = 0;
    // The full path of the running executable, in the file system's own bytes: a directory name that is
    // no valid text must still lead to the real directory.
    virtual QByteArray executablePath() = 0;
    // A seed for the random generator: the time of day on the desktop.
    virtual std::uint32_t timeOfDaySeed() = 0;
};

// The real ones: Qt's message boxes, QDesktopServices, the process's own path and the clock.
class DesktopServices : public Services
{
public:
    MessageResult showMessage(const MessageRequest &request) override;
    void shellOpen(const QString &target) override;
    QByteArray executablePath() override;
    std::uint32_t timeOfDaySeed() override;
};

Services &services();
// Replaces the services in use; the previous ones are destroyed.
void installServices(std::unique_ptr<Services> replacement);

} // namespace platform
