#pragma once
// Links opened in the system (store page, mails, social pages). Text put into
// a link is percent-encoded, so a subject or body cannot change the link
// itself.
#include <string>
#include <string_view>

namespace Links {

// Every byte except the unreserved ones (letters, digits, "-", ".", "_",
// "~") as %XX, UTF-8 bytes included.
std::string PercentEncode(std::string_view text);

// "mailto:" + address + "?subject=...&body=..." with subject and body
// encoded; the address is our own constant and goes in as it is.
std::string MailLink(std::string_view address, std::string_view subject, std::string_view body);

// Opens the link through the application (xdg-open on the desktop).
void OpenLink(const std::string& url);

}  // namespace Links
