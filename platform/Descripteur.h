// A file descriptor owned by one scope: closed when the scope ends, whatever way it ends.
#pragma once

#include <unistd.h>

namespace qv::platform {

class TDescripteur {
public:
  explicit TDescripteur(int AFd) : FFd(AFd) {}
  ~TDescripteur() {
    if (FFd >= 0) ::close(FFd);
  }
  TDescripteur(const TDescripteur&) = delete;
  TDescripteur& operator=(const TDescripteur&) = delete;
  int Get() const { return FFd; }

private:
  int FFd;
};

}  // namespace qv::platform
