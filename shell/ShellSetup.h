#pragma once
#include <string>

namespace Project::Scripts::Base {

// Connects the shell to the process: the base scene builder, automation hooks for
// the dialog box and screen managers, the browser launcher and reachability.
// `automation`: no browser is started and reachability is left to the driver.
void InstallShell(bool automation);

// Hands a web address (http or https only) to the desktop's opener, xdg-open, and reaps it.
void OpenInBrowser(const std::string& url);

// True when a non-loopback network interface is up with a route.
bool DetectInternetReachability();

}  // namespace Project::Scripts::Base
