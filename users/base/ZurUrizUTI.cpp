#include "users/base/ZurUrizUTI.h"

#include "model/basefiles/DonneeZud.h"
#include "model/basefiles/GestionNotificationsCommandesModifications.h"
#include "model/basefiles/ZudDatabaseFormatter.h"
#include "model/records/ZudDonneeNotification.h"
#include "users/base/BaseXiUTI.h"
#include "users/base/EvenementsBaseUtilisateurs.h"
#include "users/base/ParametresSaisieMotsDePasse.h"
#include "users/base/TableUTI_AffectationUtilisateur.h"
#include "users/base/TableUTI_GroupeUtilisateurs.h"
#include "users/base/TableUTI_ServeurDonnees.h"
#include "users/base/TableUTI_Utilisateur.h"
#include "users/base/ZudTableUTI_AffectationUtilisateur.h"
#include "users/base/ZudTableUTI_GroupeUtilisateurs.h"
#include "users/base/ZudTableUTI_NotificationApplicative.h"
#include "users/base/ZudTableUTI_ReferencesBU.h"
#include "users/base/ZudTableUTI_ServeurDonnees.h"
#include "users/base/ZudTableUTI_Utilisateur.h"

namespace qv {

namespace {

// One row of the registration: the instancier of the table and its average article size.
struct TypeInscriptionUTI {
  TZudXi* (*Instancier)(TZurUriz&, int32_t, bool);
  int32_t TailleMoyenne;
};

// In the order every users-base file holds them; the stored names and the versions from
// which each is read belong to the instanciers.
const std::array<TypeInscriptionUTI, KNombreTablesStockeesUTI>& InscriptionsUTI() {
  static const std::array<TypeInscriptionUTI, KNombreTablesStockeesUTI> L = {{
      {&TInstanciateurProfilServeur::Instancier, 168},
      {&TInstanciateurCompteExpediteur::Instancier, 96},
      {&TInstanciateurFamilleBU::Instancier, 29},
      {&TInstanciateurGroupeUtilisateurs::Instancier, 50},
      {&TInstanciateurModeleServeurDonnees::Instancier, 50},
      {&TInstanciateurNotificationApplicativeUTI::Instancier, 110},
      {&TInstanciateurPaysBU::Instancier, 37},
      {&TInstanciateurRegionBU::Instancier, 15},
      {&TInstanciateurServeurDonnees::Instancier, 260},
      {&TInstanciateurServeurSecondaire::Instancier, 120},
      {&TInstanciateurSousFamilleBU::Instancier, 33},
      {&TInstanciateurUtilisateurServeurDonnees::Instancier, 148},
      {&TInstanciateurVilleBU::Instancier, 31},
      {&TInstanciateurUtilisateur::Instancier, 148},
      {&TInstanciateurAffectationUtilisateur::Instancier, 16},
      {&TInstanciateurCibleNotificationApplicative::Instancier, 110},
      {&TInstanciateurContexteNotificationApplicative::Instancier, 110},
      {&TInstanciateurIdSourceIdentifiant::Instancier, 128},
      {&TInstanciateurInformationsExpediteur::Instancier, 96},
      {&TInstanciateurModeleAffectationUtilisateur::Instancier, 16},
      {&TInstanciateurRelationFamilleBU::Instancier, 17},
      {&TInstanciateurSourceConnexionConnue::Instancier, 20},
  }};
  return L;
}

constexpr size_t KIndexServeursDonnees = 8;
constexpr size_t KIndexServeursSecondaires = 9;

TypeApplicationZurUriz ApplicationDe(IInformationApplication* AInformation) {
  TypeApplicationZurUriz L;
  if (!AInformation) return L;
  L.VersionProduit = AInformation->GetVersion();
  L.Produit = AInformation->GetProduit();
  L.Genre = AInformation->GetGenre();
  L.Pays = AInformation->GetPaysDistribution();
  return L;
}

}  // namespace

const std::array<const char*, KNombreTablesStockeesUTI>& NomsTablesStockeesUTI() {
  static const std::array<const char*, KNombreTablesStockeesUTI> L = {
      "ProfilServeur",     "CompteExpediteur",           "FAMILLEBU",
      "GroupeUtilisateurs", "ModeleServeurDonnees",      "NOTIFICATIONAPPLICATIVE",
      "PAYSBU",            "REGIONBU",                   "ServeurDonnees",
      "ServeurSecondaire", "SOUSFAMILLEBU",              "UTILISATEURSERVEURDONNEES",
      "VILLEBU",           "Utilisateur",                "AffectationUtilisateur",
      "CIBLENOTIFICATIONAPPLICATIVE", "CONTEXTENOTIFICATIONAPPLICATIVE", "IdSourceIdentifiant",
      "InformationsExpediteur", "ModeleAffectationUtilisateur", "RELATIONFAMILLEBU",
      "SOURCECONNEXIONCONNUE"};
  return L;
}

TZudDonneeParametresBaseUTI::TZudDonneeParametresBaseUTI(TRef<IInfosZurUriz> AInfosZurUriz)
    : TZudDonneeParametresBase(std::move(AInfosZurUriz)) {
  SetVersion({4, 0, 1, 0});
}

// ---- TZurUrizUTI

TZurUrizUTI::TZurUrizUTI(int32_t AMode, TBaseXiUTI* ABaseXi, uint32_t AOptions,
                         TRef<IPersonnalisationZurUriz> APersonnalisation, TypeApplicationZurUriz AInformationsProduit)
    : TAvecInterfaces(AMode, ABaseXi, AOptions, std::move(AInformationsProduit), KExtensionBaseUtilisateurs,
                      ListeZudFormatterClassBaseUtilisateurs(), std::move(APersonnalisation)),
      FBaseUTI(ABaseXi) {
  AffecterInterlocuteur(InterfaceDe<IInterlocuteur>(Creer<TInterlocuteur>(KFonctionsInterlocuteurBaseUTI, nullptr, nullptr, false)));
}

TZurUrizUTI::~TZurUrizUTI() = default;

void TZurUrizUTI::DefinirProduit(uint8_t AProduitProprietaire, uint8_t AQuatriemeNumero, uint32_t AProduitsAcceptes) {
  FVersionProduitUTI = TypeVersion::Create({8, 0, 8, AQuatriemeNumero});
  FProduitProprietaire = AProduitProprietaire;
  FProduitsAcceptes = AProduitsAcceptes;
  DefinirVersionProduit(FVersionProduitUTI);
}

bool TZurUrizUTI::ProduitAccepte(uint8_t ACode) {
  return ACode == FProduitProprietaire || (ACode <= 31 && (FProduitsAcceptes >> ACode & 1u) != 0);
}

void TZurUrizUTI::DefinirGestionnairesArticlesInitiaux(TypeGestionnairesInitiaux AGestionnaires) {
  FGestionnaires = std::move(AGestionnaires);
  DeclarerGestionnairesInitiaux();
}

void TZurUrizUTI::DeclarerGestionnairesInitiaux() {
  if (!FBaseUTI) return;
  const std::pair<TClassXiCS, const TRef<IGestionnaireArticlesInitiaux>*> L[] = {
      {&TXiServeurDonnees::ClasseStatique(), &FGestionnaires.ServeursDonnees},
      {&TXiServeurSecondaire::ClasseStatique(), &FGestionnaires.ServeursSecondaires},
      {&TXiUtilisateur::ClasseStatique(), &FGestionnaires.Utilisateurs},
      {&TXiGroupeUtilisateurs::ClasseStatique(), &FGestionnaires.Groupes},
      {&TXiAffectationUtilisateur::ClasseStatique(), &FGestionnaires.Affectations},
  };
  for (const auto& [LClasse, LGestionnaire] : L)
    if (*LGestionnaire) FBaseUTI->DeclarerGestionnaireArticlesInitiaux(LClasse, *LGestionnaire);
}

TZudXiBaseUtilisateurs* TZurUrizUTI::Stockee(const std::string& ANom) const {
  const auto& LNoms = NomsTablesStockeesUTI();
  for (size_t I = 0; I < LNoms.size(); ++I)
    if (ANom == LNoms[I]) return FTables[I];
  return nullptr;
}

TZudParametresSaisieMotsDePasse& TZurUrizUTI::ParametresSaisieMotsDePasseStockes() {
  if (!FPolitique) throw Exception("Politique de saisie des mots de passe non déclarée !!");
  return *FPolitique;
}

void TZurUrizUTI::EcrireControlesServeurs(IFormatter& AFormateur) {
  if (!FTables[KIndexServeursDonnees] || !FTables[KIndexServeursSecondaires])
    throw Exception("Tables des serveurs absentes de la base utilisateurs !!");
  qv::EcrireControlesServeurs(*FTables[KIndexServeursDonnees], *FTables[KIndexServeursSecondaires], AFormateur);
}

void TZurUrizUTI::LireControlesServeurs(IFormatter& AFormateur) {
  if (!FTables[KIndexServeursDonnees] || !FTables[KIndexServeursSecondaires])
    throw Exception("Tables des serveurs absentes de la base utilisateurs !!");
  qv::LireControlesServeurs(*FTables[KIndexServeursDonnees], *FTables[KIndexServeursSecondaires], AFormateur);
}

int32_t TZurUrizUTI::VerifierVersionLue(IListeZudFormatterClass& AListe, int32_t ACode, TClasseZudFormatter AClasse,
                                        const TypeVersion& AVersionLue, uint8_t AProduit, TRef<IResultat>& AErreur) {
  const int32_t L = TZurUrizTrans::VerifierVersionLue(AListe, ACode, AClasse, AVersionLue, AProduit, AErreur);
  // A head this list read is the users base's own; other codes keep their own message.
  return L == 0 && ACode == 1 ? 1 : L;
}

void TZurUrizUTI::DeclarerZudDonneesParametres() {
  TZurUrizTrans::DeclarerZudDonneesParametres();
  auto* LDonnee = Creer<TZudDonneeParametresBaseUTI>(TRef<IInfosZurUriz>(this));
  AjouterZudDonnee(std::make_unique<TDonneeZud>(LDonnee));
  FPolitique = nullptr;
  if (!FBaseUTI) return;
  FPolitique = Creer<TZudParametresSaisieMotsDePasse>(this, FBaseUTI->ParametresSaisieMotsDePasse());
  LDonnee->AjouterZudParametresBase(std::unique_ptr<TZudParametresBase, TLibererObjet>(FPolitique));
}

void TZurUrizUTI::DeclarerZudDonnees() {
  TZurUrizTrans::DeclarerZudDonnees();
  const auto& L = InscriptionsUTI();
  for (size_t I = 0; I < L.size(); ++I)
    FTables[I] = dynamic_cast<TZudXiBaseUtilisateurs*>(L[I].Instancier(*this, L[I].TailleMoyenne, false));
  AjouterZudDonnee(std::make_unique<TDonneeZud>(Creer<TZudDonneeNotification>(TRef<IInfosZurUriz>(this), FBaseUTI)));
  DeclarerGestionnairesInitiaux();
}

void TZurUrizUTI::CopierReglagesDepuis(TZurUriz& ASource) {
  TZurUrizTrans::CopierReglagesDepuis(ASource);
  auto* L = dynamic_cast<TZurUrizUTI*>(&ASource);
  if (!L) return;
  FVersionProduitUTI = L->VersionProduit();
  FProduitProprietaire = L->FProduitProprietaire;
  FProduitsAcceptes = L->FProduitsAcceptes;
  DefinirVersionProduit(FVersionProduitUTI);
}

void DefinirProduitQV(TZurUrizUTI& AZurUriz) { AZurUriz.DefinirProduit(static_cast<uint8_t>(PVX_QV), 4, 0); }

// ---- Instanciers

TInstanciateurBaseUTI::TInstanciateurBaseUTI(TRef<IInformationApplication> AInformationApplication,
                                             TRef<IAccesseurLectureSessionCourante> AAccesseurSession,
                                             TRef<INotifieurEventImpactantSession> ANotifieurSession, uint8_t AOctetCreation)
    : TCustomInstanciateurBase(nullptr, ApplicationDe(AInformationApplication.Get()), nullptr),
      FInformationApplication(std::move(AInformationApplication)),
      FAccesseurSession(std::move(AAccesseurSession)),
      FNotifieurSession(std::move(ANotifieurSession)),
      FOctetCreation(AOctetCreation) {}

TRef<IFichierZurUriz> TInstanciateurBaseUTI::CreerFichierZurUriz(TZurUriz* AZurUriz) {
  return InterfaceDe<IFichierZurUriz>(Creer<TZudFichierParametresUtilisateurs>(AZurUriz));
}

TRef<IListeZudFormatterClass> TInstanciateurBaseUTI::CreerListeZudFormatterClass() {
  return ListeZudFormatterClassBaseUtilisateurs();
}

void TInstanciateurBaseUTI::CreerPaire(int32_t AMode, uint8_t AOptionsContexte, TBaseXiUTI*& ABase, TZurUrizUTI*& AZurUriz) {
  ABase = Creer<TBaseXiUTI>(AMode, FAccesseurSession, FNotifieurSession, FOctetCreation, AOptionsContexte);
  AZurUriz = Creer<TZurUrizUTI>(AMode, ABase, 0u, TRef<IPersonnalisationZurUriz>(this), Application());
}

void TInstanciateurBaseUTI::CreerBase(int32_t ANumero, TBaseXi*& ABaseXi, TZurUriz*& AZurUriz) {
  TBaseXiUTI* LBase = nullptr;
  TZurUrizUTI* LZurUriz = nullptr;
  try {
    CreerPaire(ANumero, 0, LBase, LZurUriz);
  } catch (...) {
    ABaseXi = LBase;
    AZurUriz = LZurUriz;
    throw;
  }
  ABaseXi = LBase;
  AZurUriz = LZurUriz;
}

TInstanciateurBaseUTIClient::TInstanciateurBaseUTIClient(
    TRef<IInformationApplication> AInformationApplication, TRef<IAccesseurLectureSessionCourante> AAccesseurSession,
    TRef<INotifieurEventImpactantSession> ANotifieurSession, uint8_t AOctetCreation, uint8_t AOptionsContexte,
    TRef<IFournisseurInterlocuteur> AFournisseur, int32_t ACanal, TProcAjoutObjetsSpecifiques AAjoutObjetsSpecifiques)
    : TInstanciateurBaseUTI(std::move(AInformationApplication), std::move(AAccesseurSession), std::move(ANotifieurSession),
                            AOctetCreation),
      FOptionsContexte(AOptionsContexte),
      FFournisseur(std::move(AFournisseur)),
      FCanal(ACanal),
      FAjoutObjetsSpecifiques(std::move(AAjoutObjetsSpecifiques)) {}

void TInstanciateurBaseUTIClient::CreerBase(int32_t ANumero, TBaseXi*& ABaseXi, TZurUriz*& AZurUriz) {
  TBaseXiUTI* LBase = nullptr;
  TZurUrizUTI* LZurUriz = nullptr;
  // The caller owns whatever was made, even when a later step raises.
  struct TRemettre {
    TBaseXiUTI*& Base;
    TZurUrizUTI*& ZurUriz;
    TBaseXi*& ABaseXi;
    TZurUriz*& AZurUriz;
    ~TRemettre() {
      ABaseXi = Base;
      AZurUriz = ZurUriz;
    }
  } LRemettre{LBase, LZurUriz, ABaseXi, AZurUriz};
  CreerPaire(ANumero, FOptionsContexte, LBase, LZurUriz);
  // Both register themselves in the base, which owns them.
  Creer<TGestionNotificationsCommandesModifications>(*LZurUriz);
  Creer<TAbonneModificationEtatServeursUTI>(LBase);
  if (FAjoutObjetsSpecifiques) FAjoutObjetsSpecifiques(*LBase, *LZurUriz);
}

void TInstanciateurBaseUTIClient::DetacherZurUriz(TZurUriz* AZurUriz) {
  if (TBaseXi* LBase = AZurUriz ? AZurUriz->BaseXi() : nullptr) {
    TRef<IInterface> LService;
    if (LBase->TryGetService(IServiceSignalementZurUrizDistante::IID, LService))
      if (TRef<IServiceSignalementZurUrizDistante> L = Interroger<IServiceSignalementZurUrizDistante>(LService))
        L->SignalerFermeture();
  }
  TInstanciateurBaseUTI::DetacherZurUriz(AZurUriz);
}

IInterlocuteur* TInstanciateurBaseUTIClient::InterlocuteurPublic() {
  if (!FInterlocuteurPublic && FFournisseur) FInterlocuteurPublic = FFournisseur->GetInterlocuteurObligatoire(FCanal);
  return FInterlocuteurPublic.Get();
}

}  // namespace qv
