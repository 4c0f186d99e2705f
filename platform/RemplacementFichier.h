// Files replaced safely: the new content goes to a temporary file beside the target, is made
// durable, then takes the target's place in one step, and the folder is made durable. A
// replacement that fails or is abandoned leaves the old file whole and no temporary behind.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <string>

namespace qv::platform {

class TRemplacementFichier {
public:
  // Creates the temporary file; EstOuvert() tells whether that worked (errno otherwise).
  explicit TRemplacementFichier(const std::string& ACible);
  ~TRemplacementFichier();
  TRemplacementFichier(const TRemplacementFichier&) = delete;
  TRemplacementFichier& operator=(const TRemplacementFichier&) = delete;

  bool EstOuvert() const { return FFd >= 0; }
  int Descripteur() const { return FFd; }
  const std::string& NomTemporaire() const { return FTemporaire; }
  bool Ecrire(const void* AOctets, size_t ATaille);
  // Gives the file AMode, makes it durable and puts it in place: replacing the target, or
  // with AEcraser false refusing an existing one (even one created meanwhile). False on
  // failure, errno telling why.
  bool Valider(mode_t AMode, bool AEcraser = true);

private:
  std::string FCible;
  std::string FTemporaire;
  int FFd = -1;
  bool FValide = false;
};

// The whole content at once: 0 on success, else the errno of the failed step.
int EcrireFichierAtomique(const std::string& ANomFichier, const void* AOctets, size_t ATaille, mode_t AMode);
// The same, raising std::runtime_error naming the step that failed.
void RemplacerFichierSurement(const std::string& ANomFichier, const std::string& AContenu, mode_t AMode = 0600);

// An exclusive flock on a lock file (created mode 0600 when missing), held for the object's
// life: writers of one file on this machine take turns. Raises std::runtime_error when the
// lock file cannot be opened.
class TVerrouFichier {
public:
  explicit TVerrouFichier(const std::string& ANomVerrou);
  ~TVerrouFichier();
  TVerrouFichier(const TVerrouFichier&) = delete;
  TVerrouFichier& operator=(const TVerrouFichier&) = delete;

private:
  int FFd = -1;
};

}  // namespace qv::platform
