#pragma once

#include <string>

/// What this Linux desktop offers. Only the wiring at start-up asks; the game goes through the services.
namespace varuk::Desktop {

/// Where programs keep a user's data; a `Fault` when the user has no home.
std::string DataHome();
std::string PicturesFolder();
/// The folder of that name nearest above the running program, or in share/varuk/ beside its bin/ folder once
/// installed; empty when there is none.
std::string FindNearProgram(const std::string& folderName);
/// Such as "id_ID.UTF-8"; may be empty.
std::string Locale();
/// No shell sees the address.
bool OpenInBrowser(const std::string& address);
/// Stops the allocator from handing memory back after every frame, which halves software rendering's time.
void KeepFreedMemory();
/// Hands back to the system what the allocator keeps free, as after a load.
void ReturnFreedMemory();

}  // namespace varuk::Desktop
