#include "model/basefiles/FichiersAnnexesZurUriz.h"

#include <unistd.h>

#include <filesystem>

#include "core/base/CompresseurZip.h"
#include "core/base/Flux.h"
#include "core/base/FluxFichier.h"
#include "core/base/Formater.h"
#include "core/serialisation/BinaryFormatter.h"
#include "core/serialisation/ExceptionSerialisable.h"
#include "core/serialisation/NomsFichiers.h"
#include "model/basefiles/ResultatsFichierBase.h"

namespace qv::FichiersAnnexesZurUriz {

namespace fs = std::filesystem;
using fichierbase::Erreur;

namespace {

std::string SansExtension(const std::string& ANom) { return (fs::path(ANom).parent_path() / fs::path(ANom).stem()).string(); }

std::string Rogner(const std::string& A) {
  const auto LDebut = A.find_first_not_of(" \t");
  if (LDebut == std::string::npos) return {};
  return A.substr(LDebut, A.find_last_not_of(" \t") - LDebut + 1);
}

bool MemeFichier(const std::string& A, const std::string& B) {
  std::error_code E;
  if (fs::equivalent(A, B, E)) return true;
  return fs::absolute(A).lexically_normal() == fs::absolute(B).lexically_normal();
}

void CreerDossierDe(const std::string& ANom) {
  const fs::path LDossier = fs::path(ANom).parent_path();
  std::error_code E;
  if (!LDossier.empty()) fs::create_directories(LDossier, E);
}

// Copy when the target name is another file.
void CopierUn(const std::string& AFichier, const std::string& ANom, const std::string& ANouveauNom) {
  if (!fs::exists(AFichier)) return;
  const std::string LCible = NomCible(AFichier, ANom, ANouveauNom);
  if (MemeFichier(AFichier, LCible)) return;
  CreerDossierDe(LCible);
  if (!CopierFichier(AFichier, LCible, true))
    throw EExceptionZud(Erreur(Formater("Erreur de copie du fichier %s en %s", {AFichier, LCible})));
}

void DeplacerUn(const std::string& AFichier, const std::string& LCible) {
  if (!fs::exists(AFichier) || MemeFichier(AFichier, LCible)) return;
  CreerDossierDe(LCible);
  std::error_code E;
  fs::rename(AFichier, LCible, E);
  if (!E) return;
  // Another volume: copy, then remove the source.
  if (CopierFichier(AFichier, LCible, true) && fs::remove(AFichier, E)) return;
  throw EExceptionZud(Erreur(Formater("Erreur de renommage du fichier %s en %s", {AFichier, LCible})));
}

std::vector<std::string> FichiersUtilisateurs(const std::string& ANom) {
  std::vector<std::string> L;
  std::error_code E;
  for (fs::directory_iterator I(DossierUtilisateurs(ANom), E), LFin; !E && I != LFin; I.increment(E))
    if (I->is_regular_file(E)) L.push_back(I->path().string());
  return L;
}

TRef<IResultat> EnResultat(const std::exception& E) {
  if (const auto* R = dynamic_cast<const EResultat*>(&E))
    if (TRef<IResultat> L = fichierbase::ResultatDe(*R)) return L;
  return Erreur(E.what());
}

}  // namespace

const std::vector<std::string>& ExtensionsFichiersAnnexes() {
  static const std::vector<std::string> L = {".sem", ".bak", ".tmp",  ".zip",  ".sav",   ".ivb",
                                             ".arch", ".cfg", ".sauv", ".~qvb", ".archs", ".sauvs"};
  return L;
}

TypeSelectionAnnexes SelectionServeur() { return {ExtensionsFichiersAnnexes(), true, false}; }

std::string DossierUtilisateurs(const std::string& ANom) {
  const fs::path L(ANom);
  return (L.parent_path() / Rogner(L.stem().string()) / "UTILISATEURS").string();
}

std::vector<std::string> ListerFichiersAnnexes(const std::string& ANom, const TypeSelectionAnnexes& ASelection,
                                               IFichierZurUriz* AFichiers) {
  std::vector<std::string> L;
  L.reserve(100);
  if (!AFichiers) L.push_back(ANom);
  if (!ASelection.AvecUtilisateurs) return L;
  for (std::string& F : FichiersUtilisateurs(ANom)) L.push_back(std::move(F));
  return L;
}

std::string NomCible(const std::string& AFichier, const std::string& ANom, const std::string& ANouveauNom) {
  const std::string LAncien = SansExtension(ANom);
  const size_t LPosition = AFichier.find(LAncien);
  if (LAncien.empty() || LPosition == std::string::npos) return AFichier;
  std::string L = AFichier;
  L.replace(LPosition, LAncien.size(), SansExtension(ANouveauNom));
  return L;
}

TRef<IResultat> CopierFichiersBase(const std::string& ANom, const std::string& ANouveauNom, IFichierZurUriz* AFichiers,
                                   const std::vector<std::string>& AListe, bool ANonExclusif) {
  try {
    if (AFichiers) {
      if (fs::exists(ANouveauNom))
        if (TRef<IResultat> LErreur = AFichiers->ReinitialiserFichier(ANouveauNom)) return LErreur;
      if (TRef<IResultat> LErreur = AFichiers->CopierVers(ANouveauNom, ANonExclusif)) return LErreur;
    }
    for (const std::string& LFichier : AListe) CopierUn(LFichier, ANom, ANouveauNom);
    return nullptr;
  } catch (const std::exception& E) {
    return EnResultat(E);
  }
}

TRef<IResultat> RenommerFichiersBase(const std::string& ANom, const std::string& ANouveauNom, bool ADeplacer,
                                     const TypeSelectionAnnexes& ASelection) {
  try {
    const std::vector<std::string> LListe = ListerFichiersAnnexes(ANom, ASelection, nullptr);
    if (!ADeplacer) return CopierFichiersBase(ANom, ANouveauNom, nullptr, LListe, true);
    for (const std::string& LFichier : LListe) {
      std::string LCible = NomCible(LFichier, ANom, ANouveauNom);
      if (LFichier == ANom) LCible = (fs::path(LCible).replace_extension(fs::path(ANouveauNom).extension())).string();
      DeplacerUn(LFichier, LCible);
    }
    return nullptr;
  } catch (const std::exception& E) {
    return EnResultat(E);
  }
}

bool AjouterFichiersDansZip(const std::string& ANom, TCompresseurZip& AZip, IFichierZurUriz* AFichiers,
                            const std::vector<std::string>& AListe) {
  try {
    bool LResultat = true;
    if (AFichiers) {
      // The open file, as the base holds it, rather than a second opening of the disk file.
      TFluxMemoire LOctets;
      {
        std::unique_ptr<TBinaryFormatter, TLibererObjet> F(Creer<TBinaryFormatter>(TEncodage::UTF8(), &LOctets, false));
        AFichiers->CopierDansFormateur(*F, false);
      }
      LOctets.SetPosition(0);
      LResultat = AZip.AjouterFichierDepuisStream(AFichiers->GetNomFichier(), LOctets, false) && LResultat;
    }
    for (const std::string& LFichier : AListe) {
      if (::access(LFichier.c_str(), R_OK) != 0)
        throw EExceptionZud(Erreur(Formater(
            "La base %s est en cours d'utilisation ou vos droits sur le fichier sont insuffisants.", {ANom})));
      LResultat = AZip.AjouterFichier(LFichier, false, nullptr) && LResultat;
    }
    return LResultat;
  } catch (const EExceptionZud&) {
    throw;
  } catch (const EFOpenError&) {
    throw EExceptionZud(Erreur(
        Formater("La base %s est en cours d'utilisation ou vos droits sur le fichier sont insuffisants.", {ANom})));
  } catch (const std::exception& E) {
    throw EExceptionZud(Erreur(E.what()));
  }
}

bool SupprimerFichiersUtilisateurs(const std::string& ANom) {
  bool LResultat = true;
  std::error_code E;
  for (const std::string& LFichier : FichiersUtilisateurs(ANom))
    if (!fs::remove(LFichier, E)) LResultat = false;
  return LResultat;
}

}  // namespace qv::FichiersAnnexesZurUriz
