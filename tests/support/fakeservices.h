// A stand-in for the desktop: records message boxes and shell opens, answers boxes as told,
// places the executable in a chosen directory and gives a fixed time of day.
#pragma once

#include "platform/services.h"

#include <QList>
#include <QString>
#include <functional>

class FakeServices : public platform::Services
{
public:
    QList<platform::MessageRequest> messages;
    QStringList opened;
    QByteArray exePath = QByteArrayLiteral("/nonexistent/huemill");
    std::uint32_t seed = 12345;
    // Answers each box; the default presses OK. It may also act (say, close a window) before answering.
    std::function<platform::MessageResult(const platform::MessageRequest &)> answer;

    platform::MessageResult showMessage(const platform::MessageRequest &request) override
    {
        messages.append(request);
        return answer ? answer(request) : platform::MessageResult::Ok;
    }
    void shellOpen(const QString &target) override { opened.append(target); }
    QByteArray executablePath() override { return exePath; }
    std::uint32_t timeOfDaySeed() override { return seed; }
};

// Installs a fresh FakeServices and returns it; it lives until the next install.
inline FakeServices *installFakeServices()
{
    auto fake = std::make_unique<FakeServices>();
    FakeServices *raw = fake.get();
    platform::installServices(std::move(fake));
    return raw;
}
