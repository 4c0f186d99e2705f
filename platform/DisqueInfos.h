// Whether the disk a path lies on can take a file now: checked before a copy of a base is
// written, so that a missing, read-only or unreachable target is refused with a message
// instead of failing half-way.
#pragma once

#include <cstdint>
#include <string>

namespace qv {

enum EDiskStatus : uint8_t {
  DS_UnKnown,
  DS_Success,
  DS_FileNotFound,
  DS_PathNotFound,
  DS_DriveIsInvalid,
  DS_DiskHasFiles,
  DS_DiskIsEmpty,
  DS_NoDiskInDrive,
  DS_DiskIsUnAccessible,
  DS_DiskIsFull,
  DS_DiskIsCorrupted,
  DS_DiskIsUnFormatted,
  DS_DiskIsWriteProtected,
  DS_NetworkUnReachable,
};

class TDisqueInfos {
public:
  TDisqueInfos() = delete;

  // AStrLecteur: a path, whose nearest existing folder is checked, or with AEstUnLecteur the
  // folder itself (a mount point). A status other than DS_DiskHasFiles and DS_DiskIsEmpty
  // writes into *APtrMessage the status's text, or the system's text of the error, followed
  // by the folder checked in parentheses.
  static EDiskStatus GetStatutDisque(const std::string& AStrLecteur, std::string* APtrMessage = nullptr,
                                     bool AEstUnLecteur = false);
  // DS_Success, DS_FileNotFound, DS_DiskHasFiles, DS_DiskIsEmpty or DS_DiskIsFull.
  static bool LeDisqueEstPret(const std::string& AStrLecteur, std::string* APtrMessage = nullptr,
                              bool AEstUnLecteur = false);
  // The status of a system error met on the way (errno).
  static EDiskStatus StatutDepuisErreur(int AErreur);
};

}  // namespace qv
