// The files that go with a base file: its satellite files (same name, other extensions) and
// the files of its users folder, listed, copied, moved and zipped together with the base.
// Usable without an open base.
#pragma once

#include <string>
#include <vector>

#include "core/serialisation/Resultat.h"
#include "model/basefiles/FichierZurUriz.h"

namespace qv {

class TCompresseurZip;

// Which files go with the base. The listing reads only AvecUtilisateurs; the extensions and
// the flag are carried for the callers that pass them on.
struct TypeSelectionAnnexes {
  std::vector<std::string> Extensions;
  bool AvecUtilisateurs = false;
  bool Drapeau = false;
};

namespace FichiersAnnexesZurUriz {

const std::vector<std::string>& ExtensionsFichiersAnnexes();
// The selection of the server's copies, backups, save-as and archives.
TypeSelectionAnnexes SelectionServeur();
// The base's users folder: the base's path without extension, then "UTILISATEURS".
std::string DossierUtilisateurs(const std::string& ANom);
// The base file itself when AFichiers is nil, then the users folder's files when asked.
std::vector<std::string> ListerFichiersAnnexes(const std::string& ANom, const TypeSelectionAnnexes& ASelection,
                                               IFichierZurUriz* AFichiers);
// AFichier renamed from base ANom to base ANouveauNom (the first occurrence of ANom's path
// without extension replaced).
std::string NomCible(const std::string& AFichier, const std::string& ANom, const std::string& ANouveauNom);
// Never raise: the first failure is the result and stops the rest.
TRef<IResultat> CopierFichiersBase(const std::string& ANom, const std::string& ANouveauNom, IFichierZurUriz* AFichiers,
                                   const std::vector<std::string>& AListe, bool ANonExclusif);
TRef<IResultat> RenommerFichiersBase(const std::string& ANom, const std::string& ANouveauNom, bool ADeplacer,
                                     const TypeSelectionAnnexes& ASelection);
// Raises EExceptionZud when a file cannot be read.
bool AjouterFichiersDansZip(const std::string& ANom, TCompresseurZip& AZip, IFichierZurUriz* AFichiers,
                            const std::vector<std::string>& AListe);
// Every file (not folder) of the users folder; False when one could not be deleted.
bool SupprimerFichiersUtilisateurs(const std::string& ANom);

}  // namespace FichiersAnnexesZurUriz

}  // namespace qv
