#include "model/basefiles/ZurUriz.h"

#include <filesystem>

#include "core/base/Formater.h"
#include "model/basefiles/EtatTemporaireZurUriz.h"
#include "model/basefiles/PatcheursZurUriz.h"
#include "model/basefiles/ZudDatabaseFormatter.h"
#include "model/basefiles/ResultatsFichierBase.h"
#include "core/serialisation/BinaryFormatter.h"
#include "core/serialisation/ExceptionSerialisable.h"
#include "model/records/BaseXi.h"

namespace qv {

using fichierbase::Erreur;
using fichierbase::Rassembler;
using fichierbase::ResultatDe;

namespace {

constexpr const char* KErreurLecture = "Erreur lecture base";
constexpr const char* KErreurEcriture = "Erreur écriture base";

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
  FInfosChiffrement = LInfos;
  FOctetEntete = LProduit;
  return FormatDeClasse(LClasse);
}

void TZurUriz::OuvrirFichiers(const std::vector<TypeModeOuvertureFichier>& AModes, IObservateurOuverture* AObservateur,
                              IQuestionRecuperation* /*AQuestion*/) {
  for (const TypeModeOuvertureFichier LMode : AModes) {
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
      return;
    }
    FFichiers->Fermer();
  }
}

void TZurUriz::Vider() {
  if (FBaseXi) FBaseXi->ViderTables();
  if (FPersonnalisation) FPersonnalisation->AvantVider(this);
  if (FBaseXi) FBaseXi->AvantCreationTables();
  if (!FPersonnalisation || EnEtat(KEtatLectureSecondaire)) return;
  FPersonnalisation->DetacherZurUriz(this);
  FPersonnalisation->ReactiverInterlocuteur(this);
  Signaler(evt_GestionProxiesSurOuvertureBase);
}

void TZurUriz::LireFichiers(TRef<IResultat>& AResultat, IFournisseurFluxLecture& AFournisseur,
                            IProgression* AProgression) {
  Signaler(evt_AvantLectureDonnees);
  if (AProgression) AProgression->SetPosition(0);
  RetirerEtat(KEtatChargee);
  {
    TEtatTemporaire LLecture(*this, KEtatLectureFichiers);
    TRef<IResultat> LLu;
    try {
      AFournisseur.Preparer(*FFichiers);
      struct TTerminer {
        IFournisseurFluxLecture& Fournisseur;
        IFichierZurUriz& Fichiers;
        ~TTerminer() { Fournisseur.Terminer(Fichiers); }
      } LTerminer{AFournisseur, *FFichiers};
      try {
        FFichiers->Lire(LLu, nullptr);
      } catch (const EExceptionFormatFichierInconnu& E) {
        throw EExceptionAbandonLecture(ErreurInconnue, ResultatDe(E));
      } catch (const EExceptionLectureFichier& E) {
        throw EExceptionAbandonLecture(ErreurInconnue, ResultatDe(E));
      }
      if (AProgression) AProgression->Avancer();
    } catch (const EExceptionLectureCommandesSurConversion&) {
      throw;
    } catch (const EExceptionLectureConflitCommandeCreationArticleInitial&) {
      throw;
    } catch (const EExceptionAbandonLecture& E) {
      Rassembler(LLu ? LLu : ResultatDe(E), AResultat, KErreurLecture);
      throw EExceptionAbandonLecture(ErreurInconnue, AResultat);
    } catch (const EExceptionZud& E) {
      Rassembler(LLu ? LLu : ResultatDe(E), AResultat, KErreurLecture);
      throw EExceptionAbandonLecture(ErreurInconnue, AResultat);
    } catch (const std::exception& E) {
      Rassembler(Erreur(E.what()), AResultat, KErreurLecture);
      throw EExceptionAbandonLecture(ErreurInconnue, AResultat);
    }
    Rassembler(LLu, AResultat, KErreurLecture);
    if (FBaseXi) FBaseXi->InitialiserReferencementsTables();
  }
  if (EstLectureCopieDirecte() && FPersonnalisation && !EnEtat(KEtatLectureSecondaire))
    FPersonnalisation->ApresLectureBase(this);
  DeverrouillerMiseAJour();
  Signaler(evt_FinLectureDonnees);
  AttacherControleurLecture();
  if (AProgression) AProgression->SetPosition(0);
  TRef<IResultat> LControle;
  ControlerBase(LControle, 5);
  Rassembler(LControle, AResultat, KErreurLecture);
  if (FPersonnalisation) {
    TRef<IResultat> LPatchs;
    AppliquerPatcheurs(FPersonnalisation->CreerListePatcheurs(this).Get(), FVersionBase, FApplication.VersionProduit,
                       LPatchs);
    Rassembler(LPatchs, AResultat, KErreurLecture);
  }
  if (FBaseXi) {
    FBaseXi->TerminerLecture();
    FBaseXi->SetModeBase(1);
  }
  AjouterEtat(KEtatChargee);
  Signaler(evt_ChargementBaseChange);
}

void TZurUriz::LireEtRecaler(TRef<IResultat>& AResultat, IFournisseurFluxLecture& AFournisseur,
                             IProgression* AProgression) {
  LireFichiers(AResultat, AFournisseur, AProgression);
  PreparerConvertisseurs(FApplication.VersionProduit, false);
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

void TZurUriz::LireAvecCompactage(TRef<IResultat>& AResultat, const std::string& ANom,
                                  const std::vector<TypeModeOuvertureFichier>& AModes, IProgression* AProgression,
                                  bool ACompactageFait) {
  AResultat = nullptr;
  FIdentifiant.clear();
  FIndicateurs = 0;
  FModeEnVigueur = GOF_Aucun;
  TypeVersion LVersionLue;
  FFormat = LireEnteteFichier(ANom, LVersionLue);
  PreparerConvertisseurs(LVersionLue, true);
  SetNomBase(ANom, false);
  OuvrirFichiers(AModes);
  Vider();
  PreparerProgressionLecture(AProgression);
  struct TFinProgression {
    IProgression* Progression;
    ~TFinProgression() {
      if (Progression) Progression->Terminer();
    }
  } LFinProgression{AProgression};
  bool LCompacter = false;
  bool LCorriger = false;
  try {
    TRef<IFournisseurFluxLecture> LFournisseur =
        InterfaceDe<IFournisseurFluxLecture>(Creer<TFournisseurFluxLectureFichiersVerrouilles>());
    TRef<IResultat> LLu;
    {
      TEtatTemporaire LVerrouille(*this, KEtatLectureFichierVerrouille);
      try {
        LireEtRecaler(LLu, *LFournisseur, AProgression);
      } catch (...) {
        Rassembler(LLu, AResultat, "Erreurs LireBaseDepuisFichiers");
        throw;
      }
    }
    Rassembler(LLu, AResultat, "Erreurs LireBaseDepuisFichiers");
  } catch (const EExceptionLectureCommandesSurConversion&) {
    LCompacter = true;
  } catch (const EExceptionLectureConflitCommandeCreationArticleInitial&) {
    LCorriger = true;
  } catch (...) {
    FermerFichiers();
    Fermer();
    throw;
  }
  if (LCompacter || LCorriger) {
    FermerFichiers();
    Fermer();
  }
  if (LCompacter) {
    // One compaction per open: a file the compactor cannot make readable is refused.
    if (ACompactageFait || !FCompacteur || !FCompacteur->Compacter(FFichiers->GetNomFichier(), LVersionLue))
      throw EExceptionAbandonLecture(ErreurInconnue, AResultat ? AResultat : Erreur("Fichier invalide"));
    LireAvecCompactage(AResultat, ANom, AModes, AProgression, true);
    return;
  }
  if (LCorriger) {
    // Within a read with correction the conflict cannot come back: refuse rather than loop.
    if (EnEtat(KEtatVerificationInitiaux))
      throw EExceptionAbandonLecture(ErreurInconnue, AResultat ? AResultat : Erreur("Fichier invalide"));
    TRef<IResultat> LIgnore;
    LireAvecCorrection(LIgnore, ANom, AModes, AProgression);
    return;
  }
  ApresLecture();
  Signaler(evt_FinLectureBase);
  Signaler(evt_FinLectureParametresUtilisateurs);
}

void TZurUriz::LireBaseDepuisFichiers(TRef<IResultat>& AResultat, const std::string& ANom,
                                      std::vector<TypeModeOuvertureFichier> AModes, IProgression* AProgression) {
  ModesParDefaut(AModes);
  LireAvecCompactage(AResultat, ANom, AModes, AProgression, false);
}

void TZurUriz::LireBaseDepuisStream(TRef<IResultat>& AResultat, IFormatter& ASource, IProgression* AProgression,
                                    uint32_t AOptions) {
  TEtatTemporaire LFlux(*this, KEtatLectureStream);
  TEtatTemporaire LNonCopie(*this, KEtatStreamNonCopieDirecte, (AOptions & KLireCopieDirecte) == 0);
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
  ApresLecture();
  Signaler(evt_FinLectureBase);
}

void TZurUriz::LireAvecCorrection(TRef<IResultat>& AResultat, const std::string& ANom,
                                  std::vector<TypeModeOuvertureFichier> AModes, IProgression* AProgression) {
  if (AProgression) {
    AProgression->SetTitre("Chargement base en cours ...");
    AProgression->SetMode(AProgression->Mode() | (1u << 3));
    AProgression->SetSousTitre("Détection problèmes. Correction en cours ...");
  }
  {
    TEtatTemporaire LCorrection(*this, KEtatVerificationInitiaux);
    LireBaseDepuisFichiers(AResultat, ANom, std::move(AModes), AProgression);
  }
  std::unique_ptr<TFluxMemoire, TLibererObjet> LFlux(Creer<TFluxMemoire>());
  std::unique_ptr<TBinaryFormatter, TLibererObjet> LFormateur(Creer<TBinaryFormatter>(TEncodage::UTF8(), LFlux.get(), false));
  if (AProgression) {
    AProgression->SetTitre("Ecriture base en cours ...");
    AProgression->Demarrer();
  }
  TRef<IResultat> LEcrit;
  EcrireBase(LEcrit, LFormateur.get(), 0);
  LFlux->SetPosition(0);
  if (AProgression) AProgression->SetTitre("Chargement base en cours ...");
  {
    TEtatTemporaire LRelecture(*this, KEtatFinVerificationSeule);
    TEtatTemporaire LSecondaire(*this, KEtatLectureSecondaire);
    LireBaseDepuisStream(AResultat, *LFormateur, nullptr, 0);
  }
  if (AProgression) AProgression->Terminer();
}

void TZurUriz::RelireDepuisFichiers(IProgression* AProgression) {
  TEtatTemporaire LSecondaire(*this, KEtatLectureSecondaire);
  Vider();
  TRef<IFournisseurFluxLecture> LFournisseur =
      InterfaceDe<IFournisseurFluxLecture>(Creer<TFournisseurFluxLectureFichiersVerrouilles>());
  TRef<IResultat> LIgnore;
  {
    TEtatTemporaire LVerrouille(*this, KEtatLectureFichierVerrouille);
    LireEtRecaler(LIgnore, *LFournisseur, AProgression);
  }
  if (EnEtat(KEtatAReecrire)) Enregistrer(LIgnore);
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
    FFichiers->Lire(LLu, nullptr);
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
    FInfosChiffrement = TypeInfosChiffrementBase::Create({}, {}, true);
    FFormat = FFormats.front();
    PreparerConvertisseurs(FApplication.VersionProduit, true);
    Vider();
    if (ARemplissage) ARemplissage(*this);
    NouvelIdentifiantBase();
    if (FBaseXi) FBaseXi->InitialiserReferencementsTables();
    TRef<IResultat> LControle;
    ControlerBase(LControle, 5);
    ApresCreationBaseVide();
    if (FBaseXi) FBaseXi->ApresCreationBase();
    if (!ASignaler) return;
    if (FBaseXi) FBaseXi->SetModeBase(1);
    AjouterEtat(KEtatChargee);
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
                             std::vector<TypeModeOuvertureFichier> AModes, IProgression* AProgression) {
  AResultat = nullptr;
  SetNomBase(ANom, false);
  TEtatTemporaire LCreation(*this, KEtatCreationFichiers);
  try {
    ModesParDefaut(AModes);
    OuvrirFichiers(AModes);
    if (AProgression) {
      AProgression->SetTitre(Formater("Création de la base %s", {ANom}));
      AProgression->Demarrer();
    }
    Enregistrer(AResultat);
    // Read back from the new file, so that the base in memory is what the file holds.
    PreparerProgressionLecture(AProgression);
    Vider();
    {
      TRef<IFournisseurFluxLecture> LFournisseur =
          InterfaceDe<IFournisseurFluxLecture>(Creer<TFournisseurFluxLectureFichiersVerrouilles>());
      TEtatTemporaire LVerrouille(*this, KEtatLectureFichierVerrouille);
      LireEtRecaler(AResultat, *LFournisseur, AProgression);
    }
    ApresLecture();
    Signaler(evt_FinLectureBase);
    Signaler(evt_FinLectureParametresUtilisateurs);
    if (FBaseXi) FBaseXi->ApresCreationBase();
    TRef<IResultat> LEcrit;
    Enregistrer(LEcrit);
    Rassembler(LEcrit, AResultat, KErreurEcriture);
    if (AProgression) AProgression->Terminer();
  } catch (...) {
    FermerFichiers();
    Fermer();
    throw;
  }
}

}  // namespace qv
