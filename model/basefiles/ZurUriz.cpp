#include "model/basefiles/ZurUriz.h"

#include <algorithm>
#include <filesystem>

#include "core/base/Formater.h"
#include "model/basefiles/DonneeZud.h"
#include "model/basefiles/GestionSqueletteZurUriz.h"
#include "model/basefiles/ZudDatabaseFormatter.h"
#include "model/basefiles/ResultatsFichierBase.h"
#include "core/base/Guid.h"
#include "core/serialisation/ExceptionSerialisable.h"
#include "model/records/BaseXi.h"
#include "model/records/ConvertisseursVersion.h"
#include "model/records/LectureEcritureCommandes.h"

namespace qv {

using fichierbase::Erreur;
using fichierbase::Rassembler;
using fichierbase::ResultatDe;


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
  try {
    Construire(ABaseXi, APersonnalisation);
  } catch (...) {
    // The customisation may already hold this half-built base: it lets it go before it is freed.
    if (FPersonnalisation) {
      try {
        FPersonnalisation->DetacherZurUriz(this);
      } catch (...) {
      }
    }
    throw;
  }
}

void TZurUriz::Construire(TBaseXi* ABaseXi, const TRef<IPersonnalisationZurUriz>& APersonnalisation) {
  if (ABaseXi) FChiffreur = ABaseXi->ChiffreurBase();
  AffecterBaseXi(ABaseXi);
  if (APersonnalisation) {
    FContexte = APersonnalisation->CreerContexteSerialisation(this);
    FFichiers = APersonnalisation->CreerFichierZurUriz(this);
  }
  if (!FFichiers) FFichiers = InterfaceDe<IFichierZurUriz>(Creer<TFichierZurUriz>(this, FExtension, FFormats));
  if (APersonnalisation) {
    FFichiers->SetVerificateurFlux(APersonnalisation->CreerVerificateurFlux());
    if (FListeFormatters) CreerLectureEcritureCommandes(FListeFormatters);
    FSession = APersonnalisation->CreerSessionDeTravail(FInvocateurs.get(), this, static_cast<IControleBase*>(this));
  }
  FFiltreCibles = InterfaceDe<IAbonneInterlocuteur>(Creer<TFiltreCiblesCommandesModification>(FCibles));
}

void TZurUriz::CreerLectureEcritureCommandes(TRef<IListeZudFormatterClass> AListe) {
  FCommandes.reset(Creer<TLectureEcritureCommandesModifications>(std::move(AListe), FContexte));
}

void TZurUriz::AffecterEcrivainCommandes(TRef<IEcrivainDirectCommandesModifications> AEcrivain,
                                         TRef<INotifiantCommandesModifications>) {
  FAvecEcrivainCommandes = AEcrivain.Get() != nullptr;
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
  // The filter reads the targets of this base: it must not stay with the interlocutor.
  if (FInterlocuteur) FInterlocuteur->Desabonner(FFiltreCibles.Get());
  FInterlocuteur = nullptr;
  FNotifieurSecondaire = nullptr;
  FFiltreCibles = nullptr;
  TAvecInterfaces::LibererInstance();
}

// ---- states, events, identity

void TZurUriz::AjouterEtat(uint8_t AEtat) {
  if (AEtat < 32 && EnEtat(AEtat)) return;
  for (TDonneeFichierBase* L : FZudXi) L->EntrerEtat(AEtat);
  if (AEtat < 32) FEtats |= uint32_t{1} << AEtat;
}

void TZurUriz::RetirerEtat(uint8_t AEtat) {
  if (AEtat >= 32 || !EnEtat(AEtat)) return;
  FEtats &= ~(uint32_t{1} << AEtat);
  for (TDonneeFichierBase* L : FZudXi) L->QuitterEtat(AEtat);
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

TypeInfosChiffrementBase TZurUriz::GetInfosChiffrement() const {
  return FChiffreur ? FChiffreur->GetInfosChiffrement() : FInfosChiffrement;
}

void TZurUriz::SetInfosChiffrement(const TypeInfosChiffrementBase& AInfos) {
  FInfosChiffrement = AInfos;
  if (FChiffreur) FChiffreur->SetInfosChiffrement(AInfos);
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
  if (L->EstTableStockee()) FZudXi.push_back(L);
  if (FFichiers) FFichiers->AjouterZudDonnee(L);
}

TZudXi* TZurUriz::EnregistrerTable(TClasseZudXi AClasse, TClassXiCS AClasseTable, const std::string& ANom,
                                   std::initializer_list<uint32_t> AVersion, int32_t ATailleMoyenne,
                                   bool ACacheServeurOptimise, bool APersistanceChiffree) {
  TXiClientServeur_* LTable = FBaseXi && AClasseTable ? FBaseXi->ChercherTable(AClasseTable) : nullptr;
  if (AClasse && FVersionBase >= TypeVersion{std::vector<uint32_t>(AVersion)}) {
    TAccesXiClientServeur* LAcces = nullptr;
    if (LTable) LAcces = FAccesTables.emplace_back(std::make_unique<TAccesXiClientServeur>(*LTable)).get();
    TZudXi* LZud = AClasse({*this, LAcces, ANom, FSession, AVersion, ATailleMoyenne, ACacheServeurOptimise,
                            FChiffreur, APersistanceChiffree});
    LZud->Convertisseurs = FConvertisseurs.get();
    LZud->BaseXi = FBaseXi;
    AjouterZudDonnee(std::make_unique<TDonneeZud>(LZud));
    return LZud;
  }
  // An auxiliary base leaves the delegates of the tables it shares to the live one.
  if (LTable && (FOptions & KOptionBaseAuxiliaire) == 0) {
    TRef<IPersistanceXi> LBidon = InterfaceDe<IPersistanceXi>(Creer<TPersistanceBidonPourIdentsAuto>(*LTable));
    static_cast<IXiClientServeur*>(LTable)->SetDelegueModifications(LBidon.Get());
    FPersistancesBidon.emplace_back(LTable, std::move(LBidon));
  }
  return nullptr;
}

void TZurUriz::AffecterGestionDefinitionBlocs(IGestionDefinitionsBlocsZudXi* ADefinitions) {
  for (TDonneeFichierBase* L : FZudXi)
    if (auto* LDonnee = dynamic_cast<TDonneeZud*>(L); LDonnee && LDonnee->ZudXi())
      LDonnee->ZudXi()->SetDefinitionsBlocs(TRef<IGestionDefinitionsBlocsZudXi>(ADefinitions));
}

TDonneeFichierBase* TZurUriz::Chercher(const std::string& ANom) const {
  const auto L = FDonnees.find(FTranslateurNom ? FTranslateurNom->TraduireNomZudDonnee(ANom, FVersionBaseLue) : ANom);
  return L == FDonnees.end() ? nullptr : L->second.get();
}

void TZurUriz::ViderZudDonnees() {
  // A table must not keep a delegate that goes with the registry.
  for (auto& [LTable, LBidon] : FPersistancesBidon)
    if (static_cast<IXiClientServeur*>(LTable)->GetDelegueModifications() == LBidon.Get())
      static_cast<IXiClientServeur*>(LTable)->SetDelegueModifications(nullptr);
  FPersistancesBidon.clear();
  FZudXi.clear();
  FOrdreDonnees.clear();
  // The blocks leave their tables through the accessors: those go after them.
  FDonnees.clear();
  FAccesTables.clear();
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
  L.InfosChiffrement = GetInfosChiffrement();
  L.EcritureCopie = EnEtat(KEtatEcritureCopie);
  return L;
}

void TZurUriz::AppliquerEntete(const TypeEnteteFichierBase& AEntete) {
  SetIdentifiantBase(AEntete.EnteteZurUriz.IdentifiantBase);
  FIndicateurs = AEntete.EnteteZurUriz.Flags;
  SetInfosChiffrement(AEntete.InfosChiffrement);
  FOctetEntete = AEntete.VersionEnteteMajeure;
  FOctetEnteteMineur = AEntete.VersionEnteteMineure;
  FProduitLu = AEntete.ProduitEcrivain;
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

void TZurUriz::Fermer() {
  Signaler(evt_AvantFermetureBase);
  EtapeFermeture();
  Signaler(evt_ApresFermetureBase);
  if (FBaseXi) FBaseXi->ViderTables();
}

void TZurUriz::FermerEnSauvantParametres(bool ASauver, const TypeUtilisateurZurUriz& AUtilisateur,
                                         IProgression* AProgression) {
  if (ASauver && GererParametresUtilisateur(false)) {
    // The user's settings are a convenience: failing to keep them never keeps the base open.
    try {
      EnregistrerParametresUtilisateur(FNomBase, AUtilisateur, AProgression);
    } catch (const std::exception&) {
    }
  }
  Fermer();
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

void TZurUriz::AffecterInterlocuteur(TRef<IInterlocuteur> AInterlocuteur) {
  if (FInterlocuteur.Get() == AInterlocuteur.Get()) return;
  if (FInterlocuteur) {
    FInterlocuteur->SetConnecte(false);
    FInterlocuteur->Desabonner(FFiltreCibles.Get());
  }
  FInterlocuteur = std::move(AInterlocuteur);
  if (FInterlocuteur) FInterlocuteur->Abonner(FFiltreCibles);
  RebrancherNotifications();
}

void TZurUriz::AffecterNotifieurSecondaire(TRef<IInterlocuteur> ANotifieur) {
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
  const TRef<IInterlocuteur>& LNotifieur =
      (!FNotifieurSecondaire || FForcageNotifieur > 0) ? FInterlocuteur : FNotifieurSecondaire;
  if (LNotifieur)
    TSetupBaseXi::AffecterInterlocuteur(*FBaseXi, LNotifieur,
                                        FInterlocuteur ? &FInterlocuteur->GetGestionnaireInvocateursMultiplesCS() : nullptr);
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
  FChiffreur = ASource.FChiffreur;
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

}  // namespace qv
