#include "model/basefiles/ZurUriz.h"

#include <algorithm>
#include <array>
#include <filesystem>

#include "core/base/Formater.h"
#include "model/basefiles/GestionSqueletteZurUriz.h"
#include "model/basefiles/PatcheursZurUriz.h"
#include "model/basefiles/ZudDatabaseFormatter.h"
#include "model/basefiles/ResultatsFichierBase.h"
#include "core/base/Guid.h"
#include "core/serialisation/BinaryFormatter.h"
#include "core/serialisation/ExceptionSerialisable.h"
#include "model/records/BaseXi.h"
#include "model/records/ConvertisseursVersion.h"
#include "model/records/LectureEcritureCommandes.h"
#include "platform/DisqueInfos.h"

namespace qv {

using fichierbase::Erreur;
using fichierbase::Rassembler;
using fichierbase::ResultatDe;

namespace {

constexpr const char* KErreurLecture = "Erreur lecture base";
constexpr const char* KErreurEcriture = "Erreur écriture base";

// Enters a state and leaves it on every way out.
class TEtatTemporaire {
public:
  TEtatTemporaire(TZurUriz& ABase, uint8_t AEtat, bool AEntrer = true) : FBase(ABase), FEtat(AEtat), FEntre(AEntrer) {
    if (FEntre) FBase.AjouterEtat(FEtat);
  }
  ~TEtatTemporaire() {
    if (FEntre) FBase.RetirerEtat(FEtat);
  }
  TEtatTemporaire(const TEtatTemporaire&) = delete;
  TEtatTemporaire& operator=(const TEtatTemporaire&) = delete;

private:
  TZurUriz& FBase;
  uint8_t FEtat;
  bool FEntre;
};

}  // namespace

TZurUriz::TZurUriz(int32_t ANumero, TBaseXi* ABaseXi, uint32_t AOptions, TypeApplicationZurUriz AApplication,
                   std::string AExtension, TRef<IListeZudFormatterClass> AListeFormatters,
                   TRef<IPersonnalisationZurUriz> APersonnalisation)
    : TAvecInterfaces(false),
      FNumero(ANumero),
      FBaseXi(nullptr),
      FOptions(AOptions),
      FApplication(std::move(AApplication)),
      FExtension(std::move(AExtension)) {
  FListeFormatters = std::move(AListeFormatters);
  FInvocateurs.reset(Creer<TGestionnaireInvocateursMultiples>(geiAbandonner));
  if ((FOptions & KOptionBaseAuxiliaire) == 0) FPersonnalisation = APersonnalisation;
  // The customisation's list, when it gives one, replaces the list of the kind of base.
  const TRef<IListeZudFormatterClass> LListePersonnalisee =
      APersonnalisation ? APersonnalisation->CreerListeZudFormatterClass() : nullptr;
  if (LListePersonnalisee) FListeFormatters = LListePersonnalisee;
  if (FListeFormatters) FFormats = FormatsDeListe(*FListeFormatters);
  if (FFormats.empty()) throw EArgumentInvalide("Aucun format de fichier de base");
  FFormat = FFormats.front();
  AffecterBaseXi(ABaseXi);
  if (APersonnalisation) {
    FContexte = APersonnalisation->CreerContexteSerialisation(this);
    FFichiers = APersonnalisation->CreerFichierZurUriz(this);
  }
  if (!FFichiers) FFichiers = InterfaceDe<IFichierZurUriz>(Creer<TFichierZurUriz>(this, FExtension, FFormats));
  if (APersonnalisation) {
    FFichiers->SetVerificateurFlux(APersonnalisation->CreerVerificateurFlux());
    if (FListeFormatters)
      FCommandes.reset(Creer<TLectureEcritureCommandesModifications>(FListeFormatters, FContexte));
    FSession = APersonnalisation->CreerSessionDeTravail(FInvocateurs.get(), this, static_cast<IControleBase*>(this));
  }
  FFiltreCibles = InterfaceDe<IAbonneInterlocuteur>(Creer<TFiltreCiblesCommandesModification>(FCibles));
}

void TZurUriz::SetGestionSquelette(TRef<IGestionSqueletteZurUriz> A) { FGestionSquelette = std::move(A); }

TZurUriz::~TZurUriz() = default;

void TZurUriz::LibererInstance() {
  if (FPersonnalisation) {
    try {
      FPersonnalisation->DetacherZurUriz(this);
    } catch (...) {
    }
  }
  FSession = nullptr;
  FSourceClone = nullptr;
  FConvertisseurs.reset();
  FControleursPostLecture.clear();
  FControleursPreEcriture.clear();
  FCommandes.reset();
  FControleurLecture.reset();
  // Told while the whole object, concrete base included, still stands.
  try {
    Signaler(evt_DestructionBase);
  } catch (...) {
  }
  FAbonnes.clear();
  FFichiers = nullptr;
  ViderZudDonnees();
  try {
    AffecterBaseXi(nullptr);
  } catch (...) {
  }
  FInterlocuteur = nullptr;
  FNotifieurSecondaire = nullptr;
  FFiltreCibles = nullptr;
  TAvecInterfaces::LibererInstance();
}

// ---- states, events, identity

void TZurUriz::AjouterEtat(uint8_t AEtat) {
  if (AEtat < 32 && EnEtat(AEtat)) return;
  for (TDonneeFichierBase* L : FOrdreDonnees) L->EntrerEtat(AEtat);
  if (AEtat < 32) FEtats |= uint32_t{1} << AEtat;
}

void TZurUriz::RetirerEtat(uint8_t AEtat) {
  if (AEtat >= 32 || !EnEtat(AEtat)) return;
  FEtats &= ~(uint32_t{1} << AEtat);
  for (TDonneeFichierBase* L : FOrdreDonnees) L->QuitterEtat(AEtat);
}

bool TZurUriz::ArticlesInitiauxEnVerificationSeule() {
  return EnEtat(17) || (EstLectureCopieDirecte() && !EnEtat(18));
}

void TZurUriz::SetBit(int ABit, bool AValeur) {
  if (AValeur)
    FIndicateurs |= uint32_t{1} << ABit;
  else
    FIndicateurs &= ~(uint32_t{1} << ABit);
}

void TZurUriz::Abonner(const void* ACle, TEvenementZurUriz AAbonne) { FAbonnes.emplace_back(ACle, std::move(AAbonne)); }

void TZurUriz::Desabonner(const void* ACle) {
  std::erase_if(FAbonnes, [&](const auto& L) { return L.first == ACle; });
}

void TZurUriz::Signaler(TypeEvenementZurUriz AEvenement) {
  // A subscriber may leave while being told: walk a copy.
  const auto LAbonnes = FAbonnes;
  for (const auto& L : LAbonnes) L.second(*this, AEvenement);
}

bool TZurUriz::SetNomBase(const std::string& ANom, bool AStockerSeulement) {
  const std::string LAncien = FNomBase;
  std::string LNom = ANom.empty() ? std::string() : std::filesystem::absolute(ANom).lexically_normal().string();
  if (!AStockerSeulement) {
    const std::string LAncienFichier = FFichiers->GetNomFichier();
    try {
      FFichiers->SetNomFichier(LNom, true);
    } catch (const std::exception&) {
      FFichiers->SetNomFichier(LAncienFichier, false);
      return false;
    }
    LNom = FFichiers->GetNomFichier();
  }
  FNomBase = LNom;
  if (FNomBase != LAncien) Signaler(evt_NomBaseChange);
  return true;
}

std::string TZurUriz::GetNomAffiche() const { return std::filesystem::path(FNomBase).filename().string(); }

std::string TZurUriz::GetIdentifiantBase() const { return EnEtat(KEtatEcritureCopie) ? std::string() : FIdentifiant; }

void TZurUriz::SetIdentifiantBase(const std::string& AId) {
  FIdentifiant = AId;
  if (FBaseXi) TSetupBaseXi::AffecterIdentifiantBase(*FBaseXi, AId);
}

void TZurUriz::NouvelIdentifiantBase() {
  SetIdentifiantBase(TGUID::Nouveau().EnChaine());
  Signaler(evt_ChangementIdentifiantBase);
}

TObjet* TZurUriz::ObjetBaseXi() { return FBaseXi; }

// ---- stored blocks and versions

void TZurUriz::AjouterZudDonnee(std::unique_ptr<TDonneeFichierBase> ADonnee) {
  if (!ADonnee) return;
  const std::string LNom = ADonnee->NomDonnee();
  if (FDonnees.contains(LNom)) throw EArgumentInvalide(Formater("Donnée %s déjà déclarée", {LNom}));
  TDonneeFichierBase* L = ADonnee.get();
  FDonnees.emplace(LNom, std::move(ADonnee));
  FOrdreDonnees.push_back(L);
  if (FFichiers) FFichiers->AjouterZudDonnee(L);
}

TDonneeFichierBase* TZurUriz::Chercher(const std::string& ANom) const {
  const auto L = FDonnees.find(FTranslateurNom ? FTranslateurNom->TraduireNomZudDonnee(ANom, FVersionBaseLue) : ANom);
  return L == FDonnees.end() ? nullptr : L->second.get();
}

void TZurUriz::ViderZudDonnees() {
  FOrdreDonnees.clear();
  FDonnees.clear();
}

void TZurUriz::ReconstruireZudDonnees() {
  ViderZudDonnees();
  if (FVersionBase.Numeros.empty()) {
    FVersionBaseLue = {};
    FVersionEcrite = {};
    return;
  }
  DeclarerZudDonnees();
}

void TZurUriz::PreparerConvertisseurs(const TypeVersion& AVersion, bool ALecture) {
  // The dictionary lives while an older base is read: from the version read to the program's.
  if (ALecture && !EstLectureCopieDirecte() && !AVersion.Numeros.empty() && AVersion != FVersionBase)
    FConvertisseurs.reset(Creer<TDictionnaireConvertisseurs>());
  else if (!ALecture)
    FConvertisseurs.reset();
  if (TypeVersion::Create(FVersionBase, 3) == TypeVersion::Create(AVersion, 3)) {
    FVersionBase = AVersion;
    if (ALecture) FVersionBaseLue = FVersionEcrite = AVersion;
    return;
  }
  if (!FVersionBase.Numeros.empty() && FVersionBase < TypeVersion::Create(AVersion, 2) && (FOptions & 2) == 0)
    NouvelIdentifiantBase();
  FVersionBase = AVersion;
  if (ALecture) FVersionBaseLue = FVersionEcrite = AVersion;
  ReconstruireZudDonnees();
}

// ---- what the base files ask

TypeEnteteAEcrire TZurUriz::EnteteAEcrire() {
  TypeEnteteAEcrire L;
  L.VersionProduit = FVersionBase.Numeros.empty() ? FApplication.VersionProduit : FVersionBase;
  L.Produit = FApplication.Produit;
  L.GenreApplication = FApplication.Genre;
  L.Pays = FApplication.Pays;
  L.NombreZudDonnees = static_cast<int32_t>(std::count_if(FOrdreDonnees.begin(), FOrdreDonnees.end(),
                                                          [](const TDonneeFichierBase* D) { return !D->Ignoree(); }));
  L.Flags = FIndicateurs;
  L.IdentifiantBase = GetIdentifiantBase();
  L.InfosChiffrement = FInfosChiffrement;
  L.EcritureCopie = EnEtat(KEtatEcritureCopie);
  return L;
}

void TZurUriz::AppliquerEntete(const TypeEnteteFichierBase& AEntete) {
  SetIdentifiantBase(AEntete.EnteteZurUriz.IdentifiantBase);
  FIndicateurs = AEntete.EnteteZurUriz.Flags;
  FInfosChiffrement = AEntete.InfosChiffrement;
  FOctetEntete = AEntete.VersionEnteteMajeure;
  // A file read by name was prepared from its head beforehand: this changes nothing then.
  PreparerConvertisseurs(AEntete.VersionBase, true);
  if (EnEtat(KEtatLectureStream)) Vider();
}

void TZurUriz::AvantPremiereCommande() {
  const bool LConversion = TypeVersion::Create(FVersionBaseLue, 3) != TypeVersion::Create(FApplication.VersionProduit, 3);
  if (LConversion && !AccepteCommandesSurConversion())
    throw EExceptionLectureCommandesSurConversion(Erreur("Commandes stockées sur une base à convertir"));
}

void TZurUriz::LireEtExecuterCommande(IFormatter&, int64_t) {
  // The base without transactions stores no command; the transactional base plays them.
  throw EExceptionLectureFichier(Erreur("Commande inattendue dans le fichier"));
}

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

void TZurUriz::OuvrirFichiers(const std::vector<TypeModeOuvertureFichier>& AModes) {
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
      SignalerOuverture(LMode, nullptr);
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
  AProgression->SetMaximum(NombreZudDonnees() + 1);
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

void TZurUriz::Fermer() {
  Signaler(evt_AvantFermetureBase);
  EtapeFermeture();
  Signaler(evt_ApresFermetureBase);
  if (FBaseXi) FBaseXi->ViderTables();
}

void TZurUriz::EtapeFermeture() {
  if (FPersonnalisation) {
    FPersonnalisation->AvantFermeture(this);
    FPersonnalisation->DetacherZurUriz(this);
  }
  RetirerEtat(KEtatChargee);
  if (FBaseXi) FBaseXi->SetModeBase(0);
  Signaler(evt_ChargementBaseChange);
  SetNomBase(std::string(), true);
}

// ---- writing

void TZurUriz::EcrireBaseInterne(TRef<IResultat>& AResultat, IFormatter* AFormateur, uint32_t AOptions) {
  AResultat = nullptr;
  LancerControleursPreEcriture();
  AvantEcriture(AFormateur != nullptr);
  TEtatTemporaire LEcriture(*this, KEtatEcriture);
  const bool LFichierBase = AFormateur == nullptr;
  if (LFichierBase) RetirerEtat(KEtatAReecrire);
  TEtatTemporaire LFichier(*this, KEtatEcritureFichierBase, LFichierBase);
  try {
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
                      (AOptions & KEcrireNotifierApres) != 0, true);
    Rassembler(LEcrit, AResultat, KErreurEcriture);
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

void TZurUriz::EcrireBase(TRef<IResultat>& AResultat, IFormatter* AFormateur, uint32_t AOptions) {
  if (AOptions & KEcrireCopie) AjouterEtat(KEtatEcritureCopie);
  try {
    EcrireBaseInterne(AResultat, AFormateur, AOptions);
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

void TZurUriz::EcrireBaseDansStream(TRef<IResultat>& AResultat, TFlux& AFlux, uint32_t AOptions) {
  std::unique_ptr<TBinaryFormatter, TLibererObjet> F(Creer<TBinaryFormatter>(TEncodage::UTF8(), &AFlux, false));
  EcrireBase(AResultat, F.get(), AOptions);
}

void TZurUriz::EnregistrerSelonGenre(TRef<IResultat>& AResultat, int32_t AGenre) {
  const uint32_t LOptions = AGenre == 1 ? KEcrireNotifierAvant : AGenre == 2 ? KEcrireNotifierApres : 0;
  EcrireBase(AResultat, nullptr, LOptions);
}

void TZurUriz::Enregistrer(TRef<IResultat>& AResultat, int32_t AModeParametres, int32_t AGenre) {
  Signaler(evt_DebutEnregistrer);
  EnregistrerSelonGenre(AResultat, AGenre);
  if (AModeParametres == 2 || (AModeParametres == 1 && GererParametresUtilisateur(false))) {
    // The user's settings are a convenience: failing to keep them never fails the save.
    try {
      EnregistrerParametresUtilisateur(FNomBase);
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

TRef<IFichierZurUriz> TZurUriz::FichiersAnnexes(const std::string& ANom) {
  auto* L = Creer<TFichierZurUriz>(this, FFichiers->GetExtension(), FFormats);
  TRef<IFichierZurUriz> LFichiers = InterfaceDe<IFichierZurUriz>(L);
  for (TDonneeFichierBase* D : FOrdreDonnees) LFichiers->AjouterZudDonnee(D);
  LFichiers->SetNomFichier(std::filesystem::absolute(ANom).lexically_normal().string(), true);
  return LFichiers;
}

void TZurUriz::EnregistrerSous(TRef<IResultat>& AResultat, const std::string& ANouveauNom,
                               std::vector<TypeModeOuvertureFichier> AModes, const TypeSelectionAnnexes& ASelection) {
  AResultat = nullptr;
  ModesParDefaut(AModes);
  if (MemeFichier(ANouveauNom)) {
    Signaler(evt_DebutEnregistrerSous);
    EcrireBase(AResultat, nullptr, 0);
    Signaler(evt_FinEnregistrerSous);
    return;
  }
  // The target is opened as it stands: an existing base there is replaced in one step by the
  // write, never deleted first, so that a failure leaves it whole.
  TRef<IFichierZurUriz> LCible = FichiersAnnexes(ANouveauNom);
  TRef<IResultat> LOuverture;
  for (const TypeModeOuvertureFichier LMode : AModes) {
    LOuverture = LCible->Existe() ? LCible->Ouvrir(LMode, false) : LCible->Creer(LMode);
    if (!LOuverture) {
      FModeEnVigueur = LMode;
      break;
    }
  }
  if (LOuverture) throw EExceptionEcritureFichier(LOuverture);
  const std::string LAncienNom = FNomBase;
  const std::vector<std::string> LAnnexes = LAncienNom.empty() ? std::vector<std::string>{}
                                                                : ListerFichiersAnnexes(ASelection);
  TEtatTemporaire LEnregistrerSous(*this, KEtatEnregistrerSous);
  FFichiers->Fermer();
  FFichiers->SetNomFichier(LCible->GetNomFichier(), true);
  FFichiers->SetFichierReseau(LCible->GetFichierReseau());
  LCible->SetFichierReseau(nullptr);
  SetNomBase(FFichiers->GetNomFichier(), true);
  if (FPersonnalisation && FPersonnalisation->NouvelIdentifiantSurEnregistrerSous()) NouvelIdentifiantBase();
  Signaler(evt_DebutEnregistrerSous);
  EnregistrerSelonGenre(AResultat, 0);
  if (!LAncienNom.empty())
    if (TRef<IResultat> LCopie = FichiersAnnexesZurUriz::CopierFichiersBase(LAncienNom, FNomBase, nullptr, LAnnexes, true))
      AResultat = LCopie;
  Signaler(evt_FinEnregistrerSous);
  ApresEnregistrerSous(LAncienNom);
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
    if (!LeDisqueEstPret(ANouveauNom, &LMessage)) return Erreur(LMessage);
    try {
      LancerControleursPreEcriture();
    } catch (const EExceptionControlePreEcriture& E) {
      const TRef<IResultat> L = ResultatDe(E);
      return Erreur(L ? L->GetMessage() : std::string(E.what()));
    }
    TRef<IFichierZurUriz> LCopie = FichiersAnnexes(ANouveauNom);
    if (AEffacerAvant && !LCopie->Supprimer()) return Erreur("Impossible de supprimer les fichiers de même nom avant écriture");
    if (TRef<IResultat> LErreur = LCopie->Creer(GOF_LectureEcriture)) return LErreur;
    TRef<IResultat> LResultat;
    ControlerBase(LResultat, 12);
    if (LResultat) {
      LCopie->Fermer();
      LCopie->Supprimer();
      return LResultat;
    }
    try {
      LCopie->Ecrire(LResultat, nullptr, false, false, false, true);
    } catch (...) {
      LCopie->Fermer();
      LCopie->Supprimer();
      throw;
    }
    LCopie->Fermer();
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


// ---- what the creator hands the base: customisation, observers, controllers, notifiers

void TZurUriz::ModesParDefaut(std::vector<TypeModeOuvertureFichier>& AModes) {
  if (!AModes.empty()) return;
  if (FPersonnalisation) FPersonnalisation->ModesOuvertureParDefaut(AModes, this);
  if (AModes.empty()) AModes = {GOF_LectureEcriture};
}

void TZurUriz::SignalerOuverture(TypeModeOuvertureFichier AMode, IObservateurOuverture* AObservateur) {
  FModeEnVigueur = AMode;
  if (IObservateurOuverture* L = AObservateur ? AObservateur : FObservateurOuverture.Get()) L->SignalerOuverture(this, AMode);
}

void TZurUriz::SignalerResultat(const TRef<IResultat>& AResultat) {
  if (FObservateurResultat) FObservateurResultat->SignalerErreur(AResultat);
}

void TZurUriz::SetEcritureCommandesActive(bool AValeur) {
  if (FEcritureCommandesActive == AValeur) return;
  FEcritureCommandesActive = AValeur;
  if (AValeur && FGestionSquelette) FGestionSquelette->ReconstruireSquelette();
}

void TZurUriz::AffecterBaseXi(TBaseXi* ABaseXi) {
  FBaseXi = ABaseXi;
  RebrancherNotifications();
}

void TZurUriz::AttacherControleurLecture() {
  if (FPersonnalisation) FControleurLecture = FPersonnalisation->CreerControleurLecture(FBaseXi);
}

TRef<IVerifiable> TZurUriz::GetVerifiable() const {
  return InterfaceDe<IVerifiable>(FControleurLecture.get());
}

void TZurUriz::VerrouillerMiseAJour() {
  if (FCommandes) FCommandes->VerrouillerMAJ();
  if (FPersonnalisation) FPersonnalisation->ApresVerrouillage(this);
}

void TZurUriz::DeverrouillerMiseAJour() {
  if (FCommandes && FCommandes->MajVerrouillee()) FCommandes->DeverrouillerMAJ(nullptr);
}

void TZurUriz::AffecterControleursPostLecture(std::vector<TRef<IControleurPostLecture>> AControleurs) {
  FControleursPostLecture = std::move(AControleurs);
}

void TZurUriz::AffecterControleursPreEcriture(std::vector<TRef<IControleurPreEcriture>> AControleurs) {
  FControleursPreEcriture = std::move(AControleurs);
}

void TZurUriz::LancerControleursPostLecture() {
  const auto L = FControleursPostLecture;
  for (const TRef<IControleurPostLecture>& C : L) C->ControlerApresLecture(*this);
}

void TZurUriz::LancerControleursPreEcriture() {
  const auto L = FControleursPreEcriture;
  for (const TRef<IControleurPreEcriture>& C : L) C->ControlerAvantEcriture(*this);
}

void TZurUriz::AffecterInterlocuteur(TRef<IInterlocuteurRoutable> AInterlocuteur) {
  if (FInterlocuteur.Get() == AInterlocuteur.Get()) return;
  FInterlocuteur = std::move(AInterlocuteur);
  RebrancherNotifications();
}

void TZurUriz::AffecterNotifieurSecondaire(TRef<IInterlocuteurRoutable> ANotifieur) {
  if (FNotifieurSecondaire.Get() == ANotifieur.Get()) return;
  FNotifieurSecondaire = std::move(ANotifieur);
  RebrancherNotifications();
}

void TZurUriz::ForcerNotifieurInterlocuteur() {
  ++FForcageNotifieur;
  RebrancherNotifications();
}

void TZurUriz::LibererNotifieurInterlocuteur() {
  if (FForcageNotifieur > 0) --FForcageNotifieur;
  RebrancherNotifications();
}

void TZurUriz::RebrancherNotifications() {
  // An auxiliary base (a clone, a copy) never speaks for the tables it shares.
  if (!FBaseXi || (FOptions & KOptionBaseAuxiliaire) != 0) return;
  const TRef<IInterlocuteurRoutable>& LNotifieur =
      (!FNotifieurSecondaire || FForcageNotifieur > 0) ? FInterlocuteur : FNotifieurSecondaire;
  if (LNotifieur)
    TSetupBaseXi::AffecterInterlocuteur(*FBaseXi, TRef<IInterlocuteur>(LNotifieur.Get()),
                                        FInterlocuteur ? FInterlocuteur->GestionnaireInvocateursCS() : nullptr);
  else
    TSetupBaseXi::AffecterInterlocuteur(*FBaseXi, nullptr, nullptr);
}

// ---- clones

std::unique_ptr<TZurUriz, TLibererObjet> TZurUriz::CreerClone(TRef<IPersonnalisationZurUriz> APersonnalisation) {
  return std::unique_ptr<TZurUriz, TLibererObjet>(Creer<TZurUriz>(FNumero, FBaseXi, FOptions | KOptionBaseAuxiliaire,
                                                                  FApplication, FExtension, FListeFormatters,
                                                                  std::move(APersonnalisation)));
}

std::unique_ptr<TZurUriz, TLibererObjet> TZurUriz::Cloner() {
  std::unique_ptr<TZurUriz, TLibererObjet> L = CreerClone(FPersonnalisation);
  L->SetIdentifiantBase(GetIdentifiantBase());
  L->FIndicateurs = FIndicateurs;
  L->FObservateurOuverture = FObservateurOuverture;
  L->InitialiserDepuisSource(*this);
  if (EnEtat(KEtatEcritureCopie)) L->AjouterEtat(KEtatEcritureCopie);
  return L;
}

void TZurUriz::InitialiserDepuisSource(TZurUriz& ASource) {
  FSourceClone = &ASource;
  CopierReglagesDepuis(ASource);
  PreparerConvertisseurs(ASource.FVersionBase, false);
}

void TZurUriz::CopierReglagesDepuis(TZurUriz& ASource) {
  FFormat = ASource.FFormat;
  FInfosChiffrement = ASource.FInfosChiffrement;
  const std::string LExtension = ASource.FFichiers->GetExtension();
  if (LExtension != FFichiers->GetExtension()) FFichiers->SetExtension(LExtension);
}

// ---- files that go with the base

std::vector<std::string> TZurUriz::ListerFichiersAnnexes(const TypeSelectionAnnexes& ASelection) {
  return FichiersAnnexesZurUriz::ListerFichiersAnnexes(FNomBase, ASelection, FFichiers.Get());
}

TRef<IResultat> TZurUriz::CopierFichiersSous(const std::string& ANouveauNom) {
  return CopierFichiersEtAnnexesSous(ANouveauNom, {});
}

TRef<IResultat> TZurUriz::CopierFichiersEtAnnexesSous(const std::string& ANouveauNom,
                                                      const TypeSelectionAnnexes& ASelection) {
  return FichiersAnnexesZurUriz::CopierFichiersBase(FNomBase, ANouveauNom, FFichiers.Get(),
                                                    ListerFichiersAnnexes(ASelection),
                                                    FModeEnVigueur != GOF_LectureEcritureExclusive);
}

bool TZurUriz::ZipperFichiers(TCompresseurZip& AZip, const TypeSelectionAnnexes& ASelection) {
  return FichiersAnnexesZurUriz::AjouterFichiersDansZip(FNomBase, AZip, FFichiers.Get(), ListerFichiersAnnexes(ASelection));
}

bool TZurUriz::SupprimerFichiers() {
  const std::string LNom = FFichiers->GetNomFichier();
  if (!SupprimerFichiersBase()) return false;
  return FichiersAnnexesZurUriz::SupprimerFichiersUtilisateurs(LNom);
}

bool TZurUriz::VerifierValiditeFichiersOuverts(bool ARouvrir) {
  try {
    FFichiers->VerifierOuRouvrir(ARouvrir);
    return true;
  } catch (...) {
    return false;
  }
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

void TZurUriz::EcrireFluxVersFormateur(const std::string& /*ANomFlux*/, int32_t /*ANumeroFlux*/, IFormatter& AFormateur) {
  // No formatter of a base file here gives a reader of one flow: the whole base file goes.
  EcrireDonneesVersFormateur(AFormateur);
}

void TZurUriz::EcrireParametresUtilisateur(TRef<IResultat>& AResultat, IFormatter& /*AFormateur*/) {
  AResultat = nullptr;
  Signaler(evt_DebutEnregistrerParametresUtilisateur);
}

void TZurUriz::EnregistrerParametresUtilisateur(const std::string& ANomBase) {
  TFluxMemoire LOctets;
  {
    std::unique_ptr<TBinaryFormatter, TLibererObjet> F(Creer<TBinaryFormatter>(TEncodage::UTF8(), &LOctets, false));
    TRef<IResultat> LResultat;
    EcrireParametresUtilisateur(LResultat, *F);
  }
  SauverFluxParametresUtilisateur(ANomBase, LOctets.Octets());
}

}  // namespace qv
