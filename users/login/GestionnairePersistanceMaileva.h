// The disk store of the postal-mail invoices: one secured-stream file per invoice in one
// folder, named from the invoice's identifier enciphered under a pass phrase of this
// installation (the name does not show the identifier), and a clean-up of the invoices the
// service no longer lists. The key pair and the pass phrase are generated at first use.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/crypto/Cryptographie.h"

namespace qv {

class TFluxSecuriseChiffrement;
class TFluxSecuriseDechiffrement;

// Where the store's own RSA-2048 key (PEM) and file-name pass phrase (a braced GUID text)
// live; both files are created mode 0600 when missing. Empty: "factures_maileva.pem" and
// "factures_maileva.phrase" in the configuration folder.
struct TypeParametresPersistanceMaileva {
  std::string FichierCle;
  std::string FichierPhrase;
};
void DefinirParametresPersistanceMaileva(const TypeParametresPersistanceMaileva& AParametres);
// The settings with the defaults filled in.
TypeParametresPersistanceMaileva ParametresPersistanceMaileva();

class TGestionnairePersistanceMaileva {
public:
  // The folder is created when an invoice is stored, not here.
  explicit TGestionnairePersistanceMaileva(std::string AChemin);
  ~TGestionnairePersistanceMaileva();
  TGestionnairePersistanceMaileva(const TGestionnairePersistanceMaileva&) = delete;
  TGestionnairePersistanceMaileva& operator=(const TGestionnairePersistanceMaileva&) = delete;

  // Upper-case hexadecimal of the enciphered identifier, then ".fme"; empty for an empty
  // identifier.
  std::string NomFichierFacture(std::string_view AIdentifiantFacture) const;
  // Replaces any earlier invoice of the identifier; an empty identifier raises.
  void PersisterFacture(std::string_view AIdentifiantFacture, const TypeOctets& AFacture);
  // Empty when nothing is stored; a damaged file raises the decipherer's error.
  TypeOctets LirePersistanceFacture(std::string_view AIdentifiantFacture);
  // Deletes the stored invoices whose identifier is not listed; only regular files of the
  // store's own name shape are touched, and links are not followed.
  void NettoyerPersistance(const std::vector<std::string>& AListeIDFacturesValides);

private:
  std::string CheminFacture(std::string_view AIdentifiantFacture) const;

  std::string FChemin;
  std::string FPhrase;
  std::unique_ptr<TFluxSecuriseChiffrement> FFluxSecuriseChiffrement;
  std::unique_ptr<TFluxSecuriseDechiffrement> FFluxSecuriseDechiffrement;
};

}  // namespace qv
