#include "model/basefiles/ZurUriz.h"

#include <filesystem>

#include "core/base/Formater.h"
#include "model/basefiles/EtatTemporaireZurUriz.h"
#include "model/basefiles/FluxPersonnalisationsUtilisateur.h"
#include "model/basefiles/GestionSqueletteZurUriz.h"
#include "model/basefiles/ZudDatabaseFormatter.h"
#include "model/basefiles/ResultatsFichierBase.h"
#include "core/serialisation/BinaryFormatter.h"
#include "core/serialisation/ExceptionSerialisable.h"
#include "model/records/BaseXi.h"
#include "platform/DisqueInfos.h"

namespace qv {

using fichierbase::Erreur;
using fichierbase::Rassembler;
using fichierbase::ResultatDe;

namespace {

constexpr const char* KErreurEcriture = "Erreur écriture base";
constexpr const char* KTitreEnregistrement = "Enregistrement base en cours";

}  // namespace

// ---- writing

void TZurUriz::EcrireBaseInterne(TRef<IResultat>& AResultat, IFormatter* AFormateur, uint32_t AOptions,
                                 IProgression* AProgression) {
  AResultat = nullptr;
  LancerControleursPreEcriture();
  AvantEcriture(AFormateur != nullptr);
  TEtatTemporaire LEcriture(*this, KEtatEcriture);
  const bool LFichierBase = AFormateur == nullptr;
  if (LFichierBase) RetirerEtat(KEtatAReecrire);
  TEtatTemporaire LFichier(*this, KEtatEcritureFichierBase, LFichierBase);
  try {
    if (AProgression) {
      AProgression->SetPosition(0);
      AProgression->SetMaximum(NombreZudDonnees() + 1);
    }
    Signaler(evt_AvantEcritureBase);
    if ((AOptions & KEcrireSansControle) == 0) {
      TRef<IResultat> LControle;
      ControlerBase(LControle, 12);
      if (LControle) {
        Rassembler(LControle, AResultat, KErreurEcriture);
        throw EExceptionEcritureFichier(AResultat);
      }
    }
    TRef<IResultat> LEcrit;
    FFichiers->Ecrire(LEcrit, AFormateur, (AOptions & KEcrireEnFlux) != 0, (AOptions & KEcrireNotifierAvant) != 0,
                      (AOptions & KEcrireNotifierApres) != 0, true, AProgression);
    Rassembler(LEcrit, AResultat, KErreurEcriture);
    if (AProgression) AProgression->Avancer();
    if (LFichierBase) FVersionEcrite = FVersionBase;
    if ((AOptions & KEcrireSansTerminerSession) == 0 && FSession) FSession->Terminer();
    if (LFichierBase && FEcritureCommandesActive && FGestionSquelette) FGestionSquelette->ReconstruireSquelette();
  } catch (const EExceptionEcritureFichier& E) {
    if (ResultatDe(E).Get() != AResultat.Get()) Rassembler(ResultatDe(E), AResultat, KErreurEcriture);
    throw EExceptionEcritureFichier(AResultat);
  } catch (const EExceptionZud& E) {
    Rassembler(ResultatDe(E), AResultat, KErreurEcriture);
    throw EExceptionEcritureFichier(AResultat);
  } catch (const std::exception& E) {
    Rassembler(Erreur(E.what()), AResultat, KErreurEcriture);
    throw EExceptionEcritureFichier(AResultat);
  }
}

void TZurUriz::EcrireBase(TRef<IResultat>& AResultat, IFormatter* AFormateur, uint32_t AOptions,
                          IProgression* AProgression) {
  if (AOptions & KEcrireCopie) AjouterEtat(KEtatEcritureCopie);
  try {
    EcrireBaseInterne(AResultat, AFormateur, AOptions, AProgression);
  } catch (const EResultat& E) {
    RetirerEtat(KEtatEcritureCopie);
    SignalerResultat(ResultatDe(E));
    Signaler(evt_EchecEcritureBase);
    throw;
  } catch (...) {
    RetirerEtat(KEtatEcritureCopie);
    Signaler(evt_EchecEcritureBase);
    throw;
  }
  RetirerEtat(KEtatEcritureCopie);
  SignalerResultat(AResultat);
  Signaler(evt_ReussiteEcritureBase);
}

void TZurUriz::EcrireBaseDansStream(TRef<IResultat>& AResultat, TFlux& AFlux, uint32_t AOptions,
                                    IProgression* AProgression) {
  std::unique_ptr<TBinaryFormatter, TLibererObjet> F(Creer<TBinaryFormatter>(TEncodage::UTF8(), &AFlux, false));
  EcrireBase(AResultat, F.get(), AOptions, AProgression);
}

void TZurUriz::EnregistrerSelonGenre(TRef<IResultat>& AResultat, int32_t AGenre, IProgression* AProgression) {
  const uint32_t LOptions = AGenre == 1 ? KEcrireNotifierAvant : AGenre == 2 ? KEcrireNotifierApres : 0;
  EcrireBase(AResultat, nullptr, LOptions, AProgression);
}

void TZurUriz::Enregistrer(TRef<IResultat>& AResultat, const TypeUtilisateurZurUriz& AUtilisateur,
                           IProgression* AProgression, int32_t AModeParametres, int32_t AGenre) {
  Signaler(evt_DebutEnregistrer);
  if (AProgression) AProgression->SetTitre(KTitreEnregistrement);
  EnregistrerSelonGenre(AResultat, AGenre, AProgression);
  if (AModeParametres == 2 || (AModeParametres == 1 && GererParametresUtilisateur(false))) {
    // The user's settings are a convenience: failing to keep them never fails the save.
    try {
      EnregistrerParametresUtilisateur(FNomBase, AUtilisateur, AProgression);
    } catch (...) {
    }
  }
  Signaler(evt_FinEnregistrer);
}

bool TZurUriz::MemeFichier(const std::string& ANom) const {
  if (FNomBase.empty()) return false;
  std::error_code LErreur;
  if (std::filesystem::equivalent(ANom, FNomBase, LErreur)) return true;
  return std::filesystem::absolute(ANom).lexically_normal() == std::filesystem::path(FNomBase).lexically_normal();
}

void TZurUriz::EnregistrerSous(TRef<IResultat>& AResultat, const std::string& ANouveauNom,
                               std::vector<TypeModeOuvertureFichier> AModes, const TypeSelectionAnnexes& ASelection,
                               IProgression* AProgression, IObservateurOuverture* AObservateur) {
  AResultat = nullptr;
  const std::unique_ptr<TZurUriz, TLibererObjet> LClone = Cloner();
  const std::string LAncienNom = FNomBase;
  const std::vector<std::string> LAnnexes = LAncienNom.empty() ? std::vector<std::string>{}
                                                                : ListerFichiersAnnexes(ASelection);
  TEtatTemporaire LCible(*LClone, KEtatCibleEnregistrerSous);
  ModesParDefaut(AModes);
  const bool LNouveauNom = !MemeFichier(ANouveauNom);
  if (LNouveauNom) OuvrirCible(*LClone, ANouveauNom, AModes, AObservateur);
  TEtatTemporaire LEnregistrerSous(*this, KEtatEnregistrerSous, LNouveauNom);
  if (LNouveauNom) ReprendreFichiers(*LClone);
  if (AProgression) {
    AProgression->SetTitre(KTitreEnregistrement);
    AProgression->Demarrer();
  }
  if (LNouveauNom && FPersonnalisation && FPersonnalisation->NouvelIdentifiantSurEnregistrerSous())
    NouvelIdentifiantBase();
  Signaler(evt_DebutEnregistrerSous);
  // The result observer has the write's result: it is not the save-as's.
  TRef<IResultat> LEcriture;
  EnregistrerSelonGenre(LEcriture, 0, AProgression);
  if (LNouveauNom && !LAncienNom.empty())
    AResultat = FichiersAnnexesZurUriz::CopierFichiersBase(LAncienNom, FNomBase, nullptr, LAnnexes, true);
  Signaler(evt_FinEnregistrerSous);
  if (LNouveauNom) ApresEnregistrerSous(LAncienNom, AProgression);
  if (AProgression) AProgression->Terminer();
}

void TZurUriz::OuvrirCible(TZurUriz& AClone, const std::string& ANom, const std::vector<TypeModeOuvertureFichier>& AModes,
                           IObservateurOuverture* AObservateur) {
  // A base already under that name is opened as it stands, never deleted first: the write
  // replaces it in one step, so that a failure leaves it whole.
  AClone.SetNomBase(ANom, false);
  AClone.OuvrirFichiers(AModes, AObservateur);
  // The base keeps its own file when the target cannot be had.
  if (!AClone.FichiersOuverts())
    throw EExceptionEcritureFichier(Erreur(Formater("Impossible d'ouvrir le fichier %s", {AClone.Fichiers().GetNomFichier()})));
}

void TZurUriz::ReprendreFichiers(TZurUriz& AClone) {
  FFichiers->Fermer();
  FFichiers->SetNomFichier(AClone.Fichiers().GetNomFichier(), true);
  FFichiers->SetFichierReseau(AClone.Fichiers().GetFichierReseau());
  AClone.Fichiers().SetFichierReseau(nullptr);
  FModeEnVigueur = AClone.FModeEnVigueur;
  SetNomBase(FFichiers->GetNomFichier(), true);
}

TRef<IResultat> TZurUriz::CreerCopie(const std::string& ANouveauNom, bool AEffacerAvant) {
  return CreerCopieFiltree(ANouveauNom, {}, AEffacerAvant);
}

TRef<IResultat> TZurUriz::CreerCopieFiltree(const std::string& ANouveauNom, const TypeSelectionAnnexes& ASelection,
                                            bool AEffacerAvant) {
  try {
    if (MemeFichier(ANouveauNom))
      return Erreur(Formater("Il est impossible de créer une copie de la base courante sous le nom de la base d'origine (%s)",
                             {ANouveauNom}));
    std::string LMessage;
    if (!TDisqueInfos::LeDisqueEstPret(ANouveauNom, &LMessage)) return Erreur(LMessage);
    try {
      LancerControleursPreEcriture();
    } catch (const EExceptionControlePreEcriture& E) {
      const TRef<IResultat> L = ResultatDe(E);
      return Erreur(L ? L->GetMessage() : std::string(E.what()));
    }
    {
      const std::unique_ptr<TZurUriz, TLibererObjet> LClone = Cloner();
      LClone->SetNomBase(ANouveauNom, false);
      if (AEffacerAvant && !LClone->SupprimerFichiers())
        return Erreur("Impossible de supprimer les fichiers de même nom avant écriture");
      if (TRef<IResultat> LErreur = LClone->Fichiers().Creer(GOF_LectureEcriture)) return LErreur;
      if (TRef<IResultat> LErreur = LClone->EcrireFichierCopie()) return LErreur;
    }
    const std::string LCible = std::filesystem::path(ANouveauNom).replace_extension(FFichiers->GetExtension()).string();
    if (FFichiers->EstValide() && !MemeFichier(LCible))
      FichiersAnnexesZurUriz::CopierFichiersBase(FNomBase, ANouveauNom, nullptr, ListerFichiersAnnexes(ASelection), true);
    return nullptr;
  } catch (const EResultat& E) {
    if (TRef<IResultat> L = ResultatDe(E)) return L;
    return Erreur(E.what());
  } catch (const std::exception& E) {
    return Erreur(E.what());
  }
}

TRef<IResultat> TZurUriz::EcrireFichierCopie() {
  // A copy left half written would pass for a base: it goes unless the write completed.
  struct TAbandon {
    IFichierZurUriz& Fichiers;
    bool Complete = false;
    ~TAbandon() {
      Fichiers.Fermer();
      if (!Complete) Fichiers.Supprimer();
    }
  } LAbandon{*FFichiers};
  TRef<IResultat> LResultat;
  ControlerBase(LResultat, 12);
  if (LResultat) return LResultat;
  FFichiers->Ecrire(LResultat, nullptr, false, false, false, true);
  LAbandon.Complete = true;
  return nullptr;
}

bool TZurUriz::ReserverEcriture() {
  if (FEcritureReservee) return false;
  FEcritureReservee = true;
  return true;
}

bool TZurUriz::ViderTamponsFichier() {
  FEcritureReservee = false;
  const bool LAEcrire = FFichiers->CommandesEcrites();
  if (!LAEcrire) return false;
  try {
    FFichiers->ViderTampons();
  } catch (const EExceptionEcritureFichierPhysique&) {
    Fermer();
    throw EExceptionArretServeurNecessaire(Erreur("Erreur écriture fichier : Flush"));
  }
  return true;
}


// ---- writing to a formatter or a stream, user parameters

void TZurUriz::EcrireDonneesVersFormateur(IFormatter& AFormateur) {
  if (!VerifierValiditeFichiersOuverts(true))
    throw EExceptionEcritureFichier(Erreur("Echec VerifierValiditeFichiersOuverts"));
  FFichiers->CopierDansFormateur(AFormateur, false);
}

void TZurUriz::EcrireVersStream(const std::string& ANomFlux, int32_t ANumeroFlux, TFlux& AFlux) {
  // A failure goes to the caller: a stream left short would pass for a whole base.
  std::unique_ptr<TBinaryFormatter, TLibererObjet> F(Creer<TBinaryFormatter>(TEncodage::UTF8(), &AFlux, false));
  if (ANumeroFlux == -1)
    EcrireDonneesVersFormateur(*F);
  else
    EcrireFluxVersFormateur(ANomFlux, ANumeroFlux, *F);
}

void TZurUriz::EcrireFluxVersFormateur(const std::string& ANomFlux, int32_t ANumeroFlux, IFormatter& AFormateur) {
  TFlux& LCible = AFormateur.GetStream();
  const int64_t LDebut = LCible.Position();
  const int64_t LTaille = LCible.Taille();
  try {
    if (!FListeFormatters) throw EExceptionFormatFichierInconnu(Erreur("TZudFichier.Lire : Format de fichier inconnu"));
    TFichierReseau* LFichier = FFichiers->GetFichierReseau();
    TClasseZudFormatter LClasse =
        LFichier ? FListeFormatters->ClassePourFichier(LFichier->Formateur(), FFichiers->GetExtension()) : nullptr;
    if (!LClasse) throw EExceptionFormatFichierInconnu(Erreur("TZudFichier.Lire : Format de fichier inconnu"));
    std::unique_ptr<TZudFormatter, TLibererObjet> LFormateur(CreerZudFormatterSurFichier(LClasse, *FFichiers));
    TRef<ILecteurFluxZud> LLecteur = Interroger<ILecteurFluxZud>(LFormateur->EnInterface());
    if (LLecteur && Interroger<IZudFormatterMonoFichier>(LFormateur->EnInterface()))
      return LLecteur->CopierFlux(ANumeroFlux, ANomFlux, AFormateur);
  } catch (const std::exception&) {
    // A copy that failed half-way is undone, so that the whole file does not follow a piece of a flow.
    if (LCible.Taille() > LTaille) LCible.SetTaille(LTaille);
    LCible.SetPosition(LDebut);
  }
  EcrireDonneesVersFormateur(AFormateur);
}

void TZurUriz::EcrireParametresUtilisateur(TRef<IResultat>& AResultat, IFormatter& /*AFormateur*/) {
  AResultat = nullptr;
  Signaler(evt_DebutEnregistrerParametresUtilisateur);
}

void TZurUriz::EnregistrerParametresUtilisateur(const std::string& ANomBase, const TypeUtilisateurZurUriz& AUtilisateur,
                                                IProgression* AProgression) {
  if (AProgression) AProgression->SetTitre("Enregistrement des paramètres utilisateurs");
  TFluxMemoire LOctets;
  {
    std::unique_ptr<TBinaryFormatter, TLibererObjet> F(Creer<TBinaryFormatter>(TEncodage::UTF8(), &LOctets, false));
    TRef<IResultat> LResultat;
    EcrireParametresUtilisateur(LResultat, *F);
    // Settings written only in part would replace the user's whole stored ones.
    if (LResultat && LResultat->EstUneErreur()) throw EExceptionEcritureFichier(LResultat);
  }
  SauverFluxParametresUtilisateur(ANomBase, AUtilisateur, LOctets.Octets());
}

void TZurUriz::SauverFluxParametresUtilisateur(const std::string& ANomBase, const TypeUtilisateurZurUriz& AUtilisateur,
                                               const TypeOctets& AOctets) {
  std::unique_ptr<TGestionnaireFluxPersonnalisationsUtilisateur, TLibererObjet> LMagasin(
      Creer<TGestionnaireFluxPersonnalisationsUtilisateur>());
  LMagasin->SauverFlux(AOctets, ANomBase, AUtilisateur.GenreUtilisateur, AUtilisateur.IdentUtilisateur,
                       AUtilisateur.GenreClient);
}

}  // namespace qv
