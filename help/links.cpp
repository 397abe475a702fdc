#include "help/links.h"

#include "help/buildsettings.h"
#include "platform/services.h"
#include "product.h"

namespace help {

namespace {
// Passed as they are: the mail program fills the subject and the body's first line from them.
QString supportMail(const QString &subject)
{
    return QStringLiteral("mailto:") + SupportMailAddress() + QStringLiteral("?Subject=") + subject +
           QStringLiteral("&Body=Hello Huemill Developers,");
}
} // namespace

QString WebSiteAddress()
{
    return QString::fromUtf8(configured::WebSiteAddress);
}

QString SupportMailAddress()
{
    return QString::fromUtf8(configured::SupportMailAddress);
}

QString ProductPageAddress()
{
    return WebSiteAddress() + QLatin1String(product::PagePath);
}

QString CommentMailLink()
{
    return supportMail(QStringLiteral("Comment message"));
}

QString BugReportMailLink()
{
    return supportMail(QStringLiteral("Bug Fix message"));
}

void OpenWebSite()
{
    platform::services().shellOpen(WebSiteAddress());
}

void OpenProductPage()
{
    platform::services().shellOpen(ProductPageAddress());
}

void MailComment()
{
    platform::services().shellOpen(CommentMailLink());
}

void MailBugReport()
{
    platform::services().shellOpen(BugReportMailLink());
}

void ConnectToWebSite()
{
    const platform::MessageRequest question{QString(), QStringLiteral("Connect to website?"),
                                            platform::MessageIcon::None, platform::MessageButtons::OkCancel};
    if (platform::services().showMessage(question) == platform::MessageResult::Ok)
        OpenWebSite();
}

} // namespace help
