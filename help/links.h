// Every address the program hands to the desktop: the maker's home page, the product's page and the two
// pre-filled support mails, shared by the About page, the support sheet and the window's Help menu.
#pragma once

#include <QString>

namespace help {

QString WebSiteAddress();
QString SupportMailAddress();
// WebSiteAddress followed by the product's path.
QString ProductPageAddress();
QString CommentMailLink();
QString BugReportMailLink();

// Each hands its address to the desktop at once and does not wait for it.
void OpenWebSite();
void OpenProductPage();
void MailComment();
void MailBugReport();
// Asks "Connect to website?" first; only OK opens the home page.
void ConnectToWebSite();

} // namespace help
