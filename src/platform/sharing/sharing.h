#pragma once

#include <functional>
#include <string>

#include "platform/service.h"

namespace platform {

// What the player hands on to another app: a message and the link it ends with.
struct Share {
  std::string subject;
  std::string text;
  std::string link;
  // With a title, the player chooses where the message goes on the device's chooser of that title; without,
  // it goes to the device's usual place.
  std::string chooserTitle;
};

// The device's share sheet.
class Sharing : public Service {
 public:
  // Without a link nothing is shared, and the player is told that the link could not be made. `done` hears
  // whether the message went out.
  virtual void ShareLink(Share share, std::function<void(bool shared)> done) = 0;
  // Puts the text on the system clipboard, as it stands.
  virtual void CopyToClipboard(const std::string& text) = 0;
};

// Short links that name the player who made them, and the links the game is opened with.
class InviteLinks : public Service {
 public:
  // Gives an empty link when none could be made.
  virtual void CreateShortLink(const std::string& longLink,
                               std::function<void(std::string shortLink)> done) = 0;
  // Hears the long form of every link that the game is opened with, from now on and those that came
  // before anybody listened.
  virtual void OnLinkReceived(std::function<void(const std::string& link)> handler) = 0;
};

}  // namespace platform
