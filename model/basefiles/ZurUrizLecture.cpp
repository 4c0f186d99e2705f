#include "model/basefiles/ZurUriz.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <utility>

#include "core/base/Formater.h"
#include "model/basefiles/DonneeZud.h"
#include "model/basefiles/EtatTemporaireZurUriz.h"
#include "model/basefiles/FluxPersonnalisationsUtilisateur.h"
#include "model/basefiles/PatcheursZurUriz.h"
#include "model/basefiles/ZudDatabaseFormatter.h"
#include "model/basefiles/ResultatsFichierBase.h"
#include "core/serialisation/BinaryFormatter.h"
#include "core/serialisation/ExceptionSerialisable.h"
#include "model/records/BaseXi.h"
#include "model/records/ConvertisseursVersion.h"
#include "model/records/VerificateurBase.h"

namespace qv {

using fichierbase::Erreur;
using fichierbase::Rassembler;
using fichierbase::ResultatDe;

namespace {

constexpr const char* KErreurLecture = "Erreur lecture base";
constexpr const char* KErreurEcriture = "Erreur écriture base";
// The display mode of the progress while the read base is converted and checked.
constexpr uint32_t KModeProgressionControles = 2;
// Added to the display mode during the first pass of a read with correction.
constexpr uint32_t KModeProgressionCorrection = 1u << 3;

// The events of the base of tables held back, let go once, on every way out.
class TInhibitionEvenements {
public:
  explicit TInhibitionEvenements(TBaseXi* ABaseXi) : FBaseXi(ABaseXi) {
    if (FBaseXi) FBaseXi->Publisher().InhiberEvenementsBase();
  }
  ~TInhibitionEvenements() { Terminer(); }
  TInhibitionEvenements(const TInhibitionEvenements&) = delete;
  TInhibitionEvenements& operator=(const TInhibitionEvenements&) = delete;
  void Terminer() {
    TBaseXi* L = std::exchange(FBaseXi, nullptr);
    if (L) L->Publisher().DesinhiberEvenementsBase();
  }

private:
  TBaseXi* FBaseXi;
};

// The progress in another display mode, the former one back on every way out.
class TModeProgression {
public:
  TModeProgression(IProgression* AProgression, uint32_t AMode) : FProgression(AProgression) {
    if (!FProgression) return;
    FAncien = FProgression->Mode();
    FProgression->SetPosition(0);
    FProgression->SetMode(AMode);
  }
  ~TModeProgression() {
    if (FProgression) FProgression->SetMode(FAncien);
  }
  TModeProgression(const TModeProgression&) = delete;
  TModeProgression& operator=(const TModeProgression&) = delete;

private:
  IProgression* FProgression;
  uint32_t FAncien = 0;
};

// Tells the base of tables, for the time of one read, which tables receive initial articles.
class TSuiviArticlesInitiaux {
public:
  explicit TSuiviArticlesInitiaux(TBaseXi* ABaseXi) {
    if (!ABaseXi) return;
    auto* LSuivi = Creer<TGestionArticlesInitiauxEtCommandes>([ABaseXi] { return ABaseXi->ListeTables(); });
    try {
      ABaseXi->EnregistrerObjet(typeid(TGestionArticlesInitiauxEtCommandes), LSuivi, true);
    } catch (...) {
      TObjet::Liberer(LSuivi);
      throw;
    }
    FBaseXi = ABaseXi;
  }
  ~TSuiviArticlesInitiaux() {
    if (FBaseXi) FBaseXi->DeEnregistrerObjet(typeid(TGestionArticlesInitiauxEtCommandes), true);
  }
  TSuiviArticlesInitiaux(const TSuiviArticlesInitiaux&) = delete;
  TSuiviArticlesInitiaux& operator=(const TSuiviArticlesInitiaux&) = delete;

private:
  TBaseXi* FBaseXi = nullptr;
};

// The result E carries goes under AResultat, which becomes E's result. Without a destination
// result yet, ATitre (when given) heads a new one; otherwise E keeps its own.
void PorterResultat(EResultat& E, TRef<IResultat>& AResultat, const char* ATitre) {
  if (!AResultat) {
    if (!ATitre || !ResultatDe(E)) return;
    AResultat = Erreur(ATitre);
  }
  if (ResultatDe(E).Get() != AResultat.Get()) E.AjouterResultatParent(AResultat);
}

}  // namespace

// ---- reading

int32_t TZurUriz::VerifierVersionLue(IListeZudFormatterClass&, int32_t ACode, TClasseZudFormatter AClasse,
                                     const TypeVersion& AVersionLue, uint8_t, TRef<IResultat>& AErreur) {
  if (ACode != 1) return 0;
  if (TypeVersion::Create(AVersionLue, 3) > TypeVersion::Create(FApplication.VersionProduit, 3)) {
    AErreur = Erreur("La base que vous souhaitez ouvrir a été enregistrée avec une version supérieure");
    return -1;
  }
  // A head read by one of this kind's own classes is accepted; a concrete base refines this.
  return AClasse ? 1 : 0;
}

TypeFormatFichierBase TZurUriz::LireEnteteFichier(const std::string& ANom, TypeVersion& AVersion) {
  TClasseZudFormatter LClasse = nullptr;
  uint8_t LProduit = 0;
  TypeInfosChiffrementBase LInfos;
  const int32_t LCode = FListeFormatters->TesterFichier(ANom, LClasse, AVersion, LProduit, LInfos);
  TRef<IResultat> LErreur;
  const int32_t LReponse = VerifierVersionLue(*FListeFormatters, LCode, LClasse, AVersion, LProduit, LErreur);
  if (LReponse == 0) {
    if (LCode == -3)
      LErreur = Erreur("Le fichier n'existe pas !");
    else if (LCode == -2)
      LErreur = Erreur("La base est en cours d'utilisation ou vos droits sur le fichier sont insuffisants.");
    else if (LCode == -1 || LCode == 1)
      LErreur = Erreur("Fichier invalide");
  } else if (LReponse < 0 && !LErreur) {
    LErreur = Erreur("Fichier invalide");
  }
  if (LErreur) throw EExceptionZud(LErreur);
  // Accepted: a class was found and the head was read.
  SetInfosChiffrement(LInfos);
  FOctetEntete = LProduit;
  return FormatDeClasse(LClasse);
}

void TZurUriz::OuvrirFichiers(const std::vector<TypeModeOuvertureFichier>& AModes, IObservateurOuverture* AObservateur,
                              IQuestionRecuperation* AQuestion) {
  IObservateurOuverture* LObservateur = AObservateur ? AObservateur : FObservateurOuverture.Get();
  for (size_t I = 0; I < AModes.size(); ++I) {
    const TypeModeOuvertureFichier LMode = AModes[I];
    FFichiers->Fermer();
    TRef<IResultat> LErreur;
    try {
      const bool LCible = EnEtat(KEtatCreationFichiers) || EnEtat(KEtatCibleEnregistrerSous);
      if (FFichiers->Existe())
        LErreur = FFichiers->Ouvrir(LMode, false);
      else if (LCible || EnEtat(KEtatEcritureFichierBase))
        LErreur = FFichiers->Creer(LMode);
    } catch (const std::exception& E) {
      LErreur = Erreur(E.what());
    }
    if (!LErreur) {
      SignalerOuverture(LMode, AObservateur);
      if (!AQuestion || LMode == GOF_LectureSeule || LMode == GOF_LectureSeuleExclusive) return;
      std::string LBackup;
      if (!AQuestion->RecupererBackup(FFichiers->GetNomFichier(), LBackup) || LBackup.empty()) return;
      // The backup is to replace the file: it must not stay held open here.
      FFichiers->Fermer();
      FModeEnVigueur = GOF_Aucun;
      throw EExceptionAbandonPourRecuperationBackup(LBackup, nullptr);
    }
    FFichiers->Fermer();
    const TypeModeOuvertureFichier LSuivant = I + 1 < AModes.size() ? AModes[I + 1] : GOF_Aucun;
    if (LObservateur) LObservateur->SignalerEchecOuverture(this, LMode, LSuivant, *FFichiers);
  }
}

void TZurUriz::Vider() {
  if (FBaseXi) FBaseXi->ViderTables();
  if (FPersonnalisation) FPersonnalisation->AvantVider(this);
  if (FBaseXi) {
    TInhibitionEvenements LInhibition(FBaseXi);
    FBaseXi->AvantCreationTables();
  }
  if (!FPersonnalisation || EnEtat(KEtatLectureSecondaire)) return;
  FPersonnalisation->DetacherZurUriz(this);
  FPersonnalisation->ReactiverInterlocuteur(this);
  Signaler(evt_GestionProxiesSurOuvertureBase);
}

void TZurUriz::CreerArticlesInitiauxManquants(const std::vector<std::string>& AClassesLues) {
  if (!FBaseXi) return;
  const bool LVerification = ArticlesInitiauxEnVerificationSeule();
  for (TXiClientServeur_* T : FBaseXi->ListeTables()) {
    if (!T || std::find(AClassesLues.begin(), AClassesLues.end(), T->ClassName()) != AClassesLues.end()) continue;
    FBaseXi->CreerArticlesInitiaux(T->ClasseTable(), LVerification);
  }
}

void TZurUriz::OublierConvertisseurs() {
  for (TDonneeFichierBase* L : FOrdreDonnees)
    if (auto* LZud = dynamic_cast<TDonneeZud*>(L))
      if (auto* LXi = dynamic_cast<TZudXi*>(&LZud->Donnee())) LXi->Convertisseurs = nullptr;
  FConvertisseurs.reset();
}

void TZurUriz::LireFichiers(TRef<IResultat>& AResultat, IFournisseurFluxLecture& AFournisseur,
                            IProgression* AProgression) {
  // The base files' own read: its failures of format or bytes end the read.
  auto LireSections = [&](std::vector<std::string>& AClassesLues) {
    AFournisseur.Preparer(*FFichiers);
    struct TTerminer {
      IFournisseurFluxLecture& Fournisseur;
      IFichierZurUriz& Fichiers;
      ~TTerminer() { Fournisseur.Terminer(Fichiers); }
    } LTerminer{AFournisseur, *FFichiers};
    TRef<IResultat> LLu;
    try {
      FFichiers->Lire(LLu, &AClassesLues);
    } catch (const EResultat& E) {
      if (LLu.Get() != ResultatDe(E).Get()) Rassembler(LLu, AResultat, KErreurLecture);
      if (dynamic_cast<const EExceptionFormatFichierInconnu*>(&E) || dynamic_cast<const EExceptionLectureFichier*>(&E))
        throw EExceptionAbandonLecture(ErreurInconnue, ResultatDe(E));
      throw;
    }
    Rassembler(LLu, AResultat, KErreurLecture);
    if (AProgression) AProgression->Avancer();
  };

  try {
    Signaler(evt_AvantLectureDonnees);
    if (AProgression) AProgression->SetPosition(0);
    TRef<IResultat> LAvant;
    ControlerAvantLecture(LAvant);
    Rassembler(LAvant, AResultat, KErreurLecture);
    std::vector<std::string> LClassesLues;
    TSuiviArticlesInitiaux LSuivi(FBaseXi);
    // The dictionary of converters lives for this read only, whatever its outcome.
    struct TOubli {
      TZurUriz& Base;
      ~TOubli() { Base.OublierConvertisseurs(); }
    } LOubli{*this};
    RetirerEtat(KEtatChargee);
    TInhibitionEvenements LInhibition(FBaseXi);
    {
      TEtatTemporaire LLecture(*this, KEtatLectureFichiers);
      LireSections(LClassesLues);
      CreerArticlesInitiauxManquants(LClassesLues);
      if (FBaseXi) FBaseXi->InitialiserReferencementsTables();
      if (FConvertisseurs) {
        TModeProgression LMode(AProgression, KModeProgressionControles);
        Rassembler(FConvertisseurs->TraiterPostLecture(), AResultat, KErreurLecture);
      }
    }
    // Every enciphered field now uses the key the next write will carry.
    if (FChiffreur) FChiffreur->TerminerChangementCle();
    if (EstLectureCopieDirecte() && FPersonnalisation && !EnEtat(KEtatLectureSecondaire))
      FPersonnalisation->ApresLectureBase(this);
    DeverrouillerMiseAJour();
    Signaler(evt_FinLectureDonnees);
    AttacherControleurLecture();
    {
      TModeProgression LMode(AProgression, KModeProgressionControles);
      TRef<IResultat> LControle;
      ControlerBase(LControle, 5);
      Rassembler(LControle, AResultat, KErreurLecture);
      if (FPersonnalisation) {
        TRef<IResultat> LPatchs;
        AppliquerPatcheurs(FPersonnalisation->CreerListePatcheurs(this).Get(), FVersionBase,
                           FApplication.VersionProduit, LPatchs);
        Rassembler(LPatchs, AResultat, KErreurLecture);
      }
      if (FBaseXi) FBaseXi->TerminerLecture();
      TRef<IResultat> LApres;
      ControlerApresLecture(LApres, AProgression);
      Rassembler(LApres, AResultat, KErreurLecture);
    }
    if (FBaseXi) FBaseXi->SetModeBase(1);
    AjouterEtat(KEtatChargee);
    LInhibition.Terminer();
    Signaler(evt_ChargementBaseChange);
  } catch (const EExceptionLectureConflitCommandeCreationArticleInitial&) {
    throw;
  } catch (const EExceptionAbandonUtilisateur&) {
    throw;
  } catch (const EExceptionLectureCommandesSurConversion&) {
    throw;
  } catch (EExceptionAbandonLecture& E) {
    PorterResultat(E, AResultat, KErreurLecture);
    E.DeterminerMessageEtTitreSelonCause();
    throw;
  } catch (const EExceptionZud& E) {
    Rassembler(ResultatDe(E), AResultat, KErreurLecture);
    throw EExceptionAbandonLecture(ErreurInconnue, AResultat);
  } catch (const std::exception& E) {
    Rassembler(Erreur(E.what()), AResultat, KErreurLecture);
    throw EExceptionAbandonLecture(ErreurInconnue, AResultat);
  }
}

void TZurUriz::LireEtRecaler(TRef<IResultat>& AResultat, IFournisseurFluxLecture& AFournisseur,
                             IProgression* AProgression) {
  LireFichiers(AResultat, AFournisseur, AProgression);
  PreparerConvertisseurs(FApplication.VersionProduit, false);
}

void TZurUriz::LireFichierVerrouille(TRef<IResultat>& AResultat, IProgression* AProgression) {
  TRef<IFournisseurFluxLecture> LFournisseur =
      InterfaceDe<IFournisseurFluxLecture>(Creer<TFournisseurFluxLectureFichiersVerrouilles>());
  TEtatTemporaire LVerrouille(*this, KEtatLectureFichierVerrouille);
  LireEtRecaler(AResultat, *LFournisseur, AProgression);
}

std::string TZurUriz::TexteConversion() const {
  return Formater("Conversion de la base de %s en %s",
                  {TypeVersion::Create(FVersionBaseLue, 4).EnChaine(), TypeVersion::Create(FApplication.VersionProduit, 4).EnChaine()});
}

void TZurUriz::PreparerProgressionLecture(IProgression* AProgression) {
  if (!AProgression) return;
  if (FVersionBaseLue < TypeVersion::Create(FApplication.VersionProduit, 3))
    AProgression->SetTitre(TexteConversion());
  else
    AProgression->SetTitre(Formater("Lecture de la base %s", {FNomBase}));
  AProgression->SetPosition(0);
  AProgression->SetMaximum(NombreZudXi() + 1);
  AProgression->Demarrer();
}

void TZurUriz::ControlerApresLectureFichiers(TRef<IResultat>& AResultat) {
  try {
    LancerControleursPostLecture();
  } catch (EExceptionAbandonLecture& E) {
    PorterResultat(E, AResultat, nullptr);
    E.DeterminerMessageEtTitreSelonCause();
    throw;
  }
}

void TZurUriz::VerifierFinLecture(TRef<IResultat>& AResultat) {
  if (auto* L = dynamic_cast<TVerificateurBase*>(FControleurLecture.get()))
    Rassembler(L->VerifierFinLecture(), AResultat, KErreurLecture);
}

void TZurUriz::LireAvecCompactage(TRef<IResultat>& AResultat, const std::string& ANom,
                                  const TypeOuvertureLecture& AOuverture, bool ACompactageFait) {
  AResultat = nullptr;
  FIdentifiant.clear();
  FIndicateurs = 0;
  FModeEnVigueur = GOF_Aucun;
  TypeVersion LVersionLue;
  FFormat = LireEnteteFichier(ANom, LVersionLue);
  PreparerConvertisseurs(LVersionLue, true);
  SetNomBase(ANom, false);
  std::vector<TypeModeOuvertureFichier> LModes = AOuverture.Modes;
  ModesParDefaut(LModes);
  OuvrirFichiers(LModes, AOuverture.Observateur, AOuverture.Question);
  IProgression* const LProgression = AOuverture.Progression;
  auto LTerminer = [&] {
    SignalerResultat(AResultat);
    if (LProgression) LProgression->Terminer();
  };

  bool LLue = false;
  bool LCompacter = false;
  bool LCorriger = false;
  std::exception_ptr LEchec;
  try {
    Vider();
    AvantLectureFichiers(0);
    PreparerProgressionLecture(LProgression);
    try {
      TRef<IResultat> LLu;
      try {
        LireFichierVerrouille(LLu, LProgression);
      } catch (...) {
        Rassembler(LLu, AResultat, "Erreurs LireBaseDepuisFichiers");
        throw;
      }
      Rassembler(LLu, AResultat, "Erreurs LireBaseDepuisFichiers");
      TRef<IResultat> LIgnore;
      InitialiserInfosUtilisateurAvecEvenement(LIgnore);
      if (GererParametresUtilisateur(true)) LireParametresUtilisateur(AOuverture.Utilisateur, LProgression);
      if (LProgression) LProgression->Terminer();
    } catch (const EExceptionLectureConflitCommandeCreationArticleInitial&) {
      LCorriger = true;
    } catch (const EExceptionLectureCommandesSurConversion&) {
      LCompacter = true;
    }
    if (!LCorriger && !LCompacter) {
      ControlerApresLectureFichiers(AResultat);
      LLue = true;
    }
  } catch (...) {
    LEchec = std::current_exception();
  }

  if (LLue) {
    // From here a failure is the caller's: the base read stays open.
    try {
      ApresLectureFichiers(LVersionLue, 0, LProgression);
      ApresLecture();
      Signaler(evt_FinLectureBase);
      VerifierFinLecture(AResultat);
    } catch (...) {
      LTerminer();
      throw;
    }
    LTerminer();
    return;
  }

  LTerminer();
  FermerFichiers();
  Fermer();
  ApresEchecLecture();
  if (LCompacter) {
    // One compaction per open: a file the compactor cannot make readable is refused.
    if (ACompactageFait || !FCompacteur || !FCompacteur->Compacter(FFichiers->GetNomFichier(), LVersionLue))
      throw EExceptionAbandonLecture(ErreurInconnue, AResultat ? AResultat : Erreur("Fichier invalide"));
    LireAvecCompactage(AResultat, ANom, AOuverture, true);
    return;
  }
  if (LCorriger) {
    // Within a read with correction the conflict cannot come back: refuse rather than loop.
    if (EnEtat(KEtatVerificationInitiaux))
      throw EExceptionAbandonLecture(ErreurInconnue, AResultat ? AResultat : Erreur("Fichier invalide"));
    TRef<IResultat> LIgnore;
    LireAvecCorrection(LIgnore, ANom, AOuverture.Modes, LProgression, AOuverture.Utilisateur, AOuverture.Observateur,
                       AOuverture.Question);
    return;
  }
  std::rethrow_exception(LEchec);
}

void TZurUriz::LireBaseDepuisFichiers(TRef<IResultat>& AResultat, const std::string& ANom,
                                      std::vector<TypeModeOuvertureFichier> AModes, IProgression* AProgression,
                                      const TypeUtilisateurZurUriz& AUtilisateur, IObservateurOuverture* AObservateur,
                                      IQuestionRecuperation* AQuestion) {
  LireAvecCompactage(AResultat, ANom, {std::move(AModes), AProgression, AUtilisateur, AObservateur, AQuestion}, false);
}

void TZurUriz::LireBaseDepuisStream(TRef<IResultat>& AResultat, IFormatter& ASource, IProgression* AProgression,
                                    uint32_t AOptions, IFormatter* AFormateurUtilisateur,
                                    const std::function<void(IBinaryFormatter&)>& AConsommateur,
                                    TRef<IContexteArticlesInitiaux> AContexteArticlesInitiaux) {
  // Declared first, so that the managers lose the context after the states are left.
  struct TContexte {
    TBaseXi* BaseXi;
    ~TContexte() {
      if (BaseXi) BaseXi->AffecterContexteArticlesInitiaux(nullptr);
    }
  } LContexte{FBaseXi};
  TEtatTemporaire LFlux(*this, KEtatLectureStream);
  TEtatTemporaire LNonCopie(*this, KEtatStreamNonCopieDirecte, (AOptions & KLireCopieDirecte) == 0);
  if (FBaseXi) FBaseXi->AffecterContexteArticlesInitiaux(AContexteArticlesInitiaux);
  try {
    TRef<IFournisseurFluxLecture> LFournisseur =
        (AOptions & KLireFluxAgglomeres)
            ? InterfaceDe<IFournisseurFluxLecture>(Creer<TFournisseurFluxLectureFluxAgglomere>(ASource))
            : InterfaceDe<IFournisseurFluxLecture>(Creer<TFournisseurFluxLectureFluxMemoireBrut>(ASource));
    TRef<IResultat> LLu;
    try {
      LireEtRecaler(LLu, *LFournisseur, AProgression);
    } catch (...) {
      Rassembler(LLu, AResultat, "Erreurs LireBaseDepuisStream");
      throw;
    }
    Rassembler(LLu, AResultat, "Erreurs LireBaseDepuisStream");
    if (AConsommateur) {
      const TRef<IBinaryFormatter> LBinaire = Interroger<IBinaryFormatter>(&ASource);
      if (!LBinaire) throw EArgumentInvalide("La source de la base n'est pas un formateur binaire");
      AConsommateur(*LBinaire);
    }
    if (AFormateurUtilisateur) {
      TRef<IResultat> LInitialisation;
      InitialiserInfosUtilisateurAvecEvenement(LInitialisation);
      Rassembler(LInitialisation, AResultat, "Erreurs InitialiserInfosUtilisateur");
      LireParametresUtilisateurDepuisFormateur(*AFormateurUtilisateur, AProgression);
    }
    ControlerApresLectureFichiers(AResultat);
    ApresLecture();
    Signaler(evt_FinLectureBase);
    VerifierFinLecture(AResultat);
  } catch (...) {
    SignalerResultat(AResultat);
    throw;
  }
  SignalerResultat(AResultat);
}

void TZurUriz::LireAvecCorrection(TRef<IResultat>& AResultat, const std::string& ANom,
                                  std::vector<TypeModeOuvertureFichier> AModes, IProgression* AProgression,
                                  const TypeUtilisateurZurUriz& AUtilisateur, IObservateurOuverture* AObservateur,
                                  IQuestionRecuperation* AQuestion) {
  {
    TEtatTemporaire LCorrection(*this, KEtatVerificationInitiaux);
    if (AProgression) {
      AProgression->SetTitre("Chargement base en cours ...");
      AProgression->SetMode(AProgression->Mode() | KModeProgressionCorrection);
      AProgression->SetSousTitre("Détection problèmes. Correction en cours ...");
    }
    LireBaseDepuisFichiers(AResultat, ANom, std::move(AModes), AProgression, AUtilisateur, AObservateur, AQuestion);
  }
  std::unique_ptr<TFluxMemoire, TLibererObjet> LFlux(Creer<TFluxMemoire>());
  std::unique_ptr<TBinaryFormatter, TLibererObjet> LFormateur(Creer<TBinaryFormatter>(TEncodage::UTF8(), LFlux.get(), false));
  if (AProgression) {
    AProgression->SetTitre("Ecriture base en cours ...");
    AProgression->Demarrer();
  }
  TRef<IResultat> LEcrit;
  EcrireBase(LEcrit, LFormateur.get(), 0, AProgression);
  LFlux->SetPosition(0);
  if (AProgression) AProgression->SetTitre("Chargement base en cours ...");
  {
    TEtatTemporaire LRelecture(*this, KEtatFinVerificationSeule);
    TEtatTemporaire LSecondaire(*this, KEtatLectureSecondaire);
    LireBaseDepuisStream(AResultat, *LFormateur, AProgression, 0);
    if (GererParametresUtilisateur(true)) LireParametresUtilisateur(AUtilisateur, AProgression);
  }
  if (AProgression) AProgression->Terminer();
}

void TZurUriz::RelireDepuisFichiers(IProgression* AProgression) {
  TEtatTemporaire LSecondaire(*this, KEtatLectureSecondaire);
  Vider();
  TRef<IResultat> LIgnore;
  LireFichierVerrouille(LIgnore, AProgression);
  // Commands replayed from the file are written into it, the checker given its former content.
  if (EnEtat(KEtatAReecrire)) EnregistrerSelonGenre(LIgnore, 1);
}

bool TZurUriz::TesterLectureFichier(const std::string& ANom) {
  std::error_code LErreur;
  if (!std::filesystem::exists(ANom, LErreur)) return false;
  try {
    TypeVersion LVersionLue;
    FFormat = LireEnteteFichier(ANom, LVersionLue);
    PreparerConvertisseurs(LVersionLue, true);
    SetNomBase(ANom, false);
    OuvrirFichiers({GOF_LectureSeule});
    Vider();
    TFichierReseau* LOuvert = FFichiers->GetFichierReseau();
    if (!LOuvert || !FListeFormatters->ClassePourFormateur(LOuvert->Formateur(), FFichiers->GetExtension()))
      throw EExceptionFormatFichierInconnu(Erreur("TZudFichier.Lire : Format de fichier inconnu"));
    TRef<IResultat> LLu;
    {
      TInhibitionEvenements LInhibition(FBaseXi);
      FFichiers->Lire(LLu, nullptr);
    }
    if (LLu) throw EExceptionLectureFichier(LLu);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

// ---- creating

void TZurUriz::CreerBaseVide(TRef<IResultat>& AResultat, const std::function<void(TZurUriz&)>& ARemplissage,
                             bool ASignaler, bool AIndicateurB) {
  AResultat = nullptr;
  try {
    SetIndicateurB(AIndicateurB);
    SetInfosChiffrement(TypeInfosChiffrementBase::Create({}, {}, true));
    FFormat = FFormats.front();
    PreparerConvertisseurs(FApplication.VersionProduit, true);
    {
      TInhibitionEvenements LInhibition(FBaseXi);
      Vider();
      if (ARemplissage) ARemplissage(*this);
      NouvelIdentifiantBase();
      for (TDonneeFichierBase* L : FOrdreDonnees)
        if (auto* LZud = dynamic_cast<TDonneeZud*>(L))
          if (auto* LTable = dynamic_cast<TCustomZudTable*>(&LZud->Donnee())) LTable->PreparerNouvelleBase();
      if (FBaseXi) {
        FBaseXi->CreerArticlesInitiaux(nullptr, false);
        FBaseXi->InitialiserReferencementsTables();
      }
      TRef<IResultat> LControle;
      ControlerBase(LControle, 5);
      ApresCreationBaseVide();
      if (FBaseXi) FBaseXi->ApresCreationBase();
      TRef<IResultat> LIgnore;
      InitialiserInfosUtilisateurAvecEvenement(LIgnore);
      if (ASignaler) {
        if (FBaseXi) FBaseXi->SetModeBase(1);
        AjouterEtat(KEtatChargee);
      }
    }
    if (!ASignaler) return;
    if (FBaseXi) FBaseXi->SetModeBase(1);
    AjouterEtat(KEtatChargee);
    AttacherControleurLecture();
    Signaler(evt_ChargementBaseChange);
    ApresLecture();
    Signaler(evt_FinLectureDonnees);
    Signaler(evt_FinLectureBase);
    Signaler(evt_FinLectureParametresUtilisateurs);
  } catch (...) {
    Fermer();
    throw;
  }
}

void TZurUriz::CreerFichiers(TRef<IResultat>& AResultat, const std::string& ANom,
                             std::vector<TypeModeOuvertureFichier> AModes, IProgression* AProgression,
                             IObservateurOuverture* AObservateur, const TypeUtilisateurZurUriz& AUtilisateur) {
  AResultat = nullptr;
  SetNomBase(ANom, false);
  TEtatTemporaire LCreation(*this, KEtatCreationFichiers);
  try {
    ModesParDefaut(AModes);
    OuvrirFichiers(AModes, AObservateur);
    if (AProgression) {
      AProgression->SetTitre(Formater("Création de la base %s", {ANom}));
      AProgression->Demarrer();
    }
    Enregistrer(AResultat, AUtilisateur, nullptr, 1, 0);
    // Read back from the new file, so that the base in memory is what the file holds.
    PreparerProgressionLecture(AProgression);
    Vider();
    AvantLectureFichiers(0);
    LireFichierVerrouille(AResultat, AProgression);
    if (GererParametresUtilisateur(true)) LireParametresUtilisateur(AUtilisateur, AProgression);
    ControlerApresLectureFichiers(AResultat);
    ApresLectureFichiers(FVersionBase, 0, AProgression);
    ApresLecture();
    Signaler(evt_FinLectureBase);
    Signaler(evt_FinLectureParametresUtilisateurs);
    if (FBaseXi) FBaseXi->ApresCreationBase();
    TRef<IResultat> LEcrit;
    Enregistrer(LEcrit, AUtilisateur, nullptr, 1, 0);
    Rassembler(LEcrit, AResultat, KErreurEcriture);
    if (AProgression) AProgression->Terminer();
  } catch (...) {
    FermerFichiers();
    FermerEnSauvantParametres(false);
    ApresEchecLecture();
    throw;
  }
}

void TZurUriz::CreerBaseEtFichiers(TRef<IResultat>& AResultat, const std::string& ANom,
                                   std::vector<TypeModeOuvertureFichier> AModes,
                                   const std::function<void(TZurUriz&)>& ARemplissage, IProgression* AProgression,
                                   IObservateurOuverture* AObservateur, const TypeUtilisateurZurUriz& AUtilisateur,
                                   bool AIndicateurB) {
  SetNomBase(ANom, false);
  TRef<IResultat> LIgnore;
  CreerBaseVide(LIgnore, ARemplissage, false, AIndicateurB);
  CreerFichiers(LIgnore, ANom, std::move(AModes), AProgression, AObservateur, AUtilisateur);
  AResultat = nullptr;
}

// ---- user parameters

void TZurUriz::InitialiserInfosUtilisateurAvecEvenement(TRef<IResultat>& AResultat) {
  Signaler(evt_InitialisationParametresUtilisateurs);
  InitialiserInfosUtilisateur(AResultat);
}

TypeOctets TZurUriz::RecupererFluxParametresUtilisateur(const std::string& ANomBase,
                                                        const TypeUtilisateurZurUriz& AUtilisateur) {
  std::unique_ptr<TGestionnaireFluxPersonnalisationsUtilisateur, TLibererObjet> LMagasin(
      Creer<TGestionnaireFluxPersonnalisationsUtilisateur>());
  return LMagasin->RecupererFlux(ANomBase, AUtilisateur.GenreUtilisateur, AUtilisateur.IdentUtilisateur,
                                 AUtilisateur.GenreClient);
}

void TZurUriz::LireParametresUtilisateur(const TypeUtilisateurZurUriz& AUtilisateur, IProgression* AProgression) {
  TypeOctets LOctets;
  // Without a file name there is no folder of users: the settings start from their defaults.
  if (!FNomBase.empty()) {
    try {
      LOctets = RecupererFluxParametresUtilisateur(FNomBase, AUtilisateur);
    } catch (const std::exception&) {
      LOctets.clear();
    }
  }
  TFluxMemoire LFlux(std::string_view(reinterpret_cast<const char*>(LOctets.data()), LOctets.size()));
  std::unique_ptr<TBinaryFormatter, TLibererObjet> F(Creer<TBinaryFormatter>(TEncodage::UTF8(), &LFlux, false));
  LireParametresUtilisateurDepuisFormateur(*F, AProgression);
}

void TZurUriz::LireParametresUtilisateurDepuisFormateur(IFormatter& AFormateur, IProgression* AProgression) {
  TRef<IResultat> LIgnore;
  AvantLectureParametresUtilisateur(LIgnore, AProgression);
  const TFlux& LFlux = AFormateur.GetStream();
  bool LInitialiser = LFlux.Position() >= LFlux.Taille();
  if (!LInitialiser) {
    // Unreadable settings never stop the opening of the base: they start again from the defaults.
    try {
      if (AProgression) AProgression->SetTitre("Chargement des paramètres utilisateur");
      LireParametresUtilisateurFormateur(AFormateur, AProgression);
    } catch (const std::exception&) {
      LInitialiser = true;
    }
  }
  if (LInitialiser) {
    TRef<IResultat> LInitialisation;
    InitialiserInfosUtilisateurAvecEvenement(LInitialisation);
  }
  Signaler(evt_FinLectureParametresUtilisateurs);
  LIgnore = nullptr;
  ApresLectureParametresUtilisateur(LIgnore);
}

}  // namespace qv
