// The persistent side of one base: its base file, the stored blocks registered under their
// names, its versions, identifier and 32 state bits, and the events the rest of the server
// subscribes to. It creates, opens, reads, writes, saves under another name and copies the
// base; concrete bases declare their blocks and add their checks through the virtuals.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/base/Enumeration.h"
#include "core/base/ObjetInterfacable.h"
#include "core/base/Version.h"
#include "comm/invocation/Interlocuteur.h"
#include "core/serialisation/ContexteSerialisation.h"
#include "core/serialisation/Resultat.h"
#include "core/base/Progression.h"
#include "model/basefiles/ControleBase.h"
#include "model/basefiles/DebugZurUriz.h"
#include "model/basefiles/FichierZurUriz.h"
#include "model/basefiles/LectureZurUriz.h"
#include "model/basefiles/FichiersAnnexesZurUriz.h"
#include "model/basefiles/FiltreCiblesCommandes.h"
#include "model/basefiles/PersonnalisationZurUriz.h"
#include "core/serialisation/BinaryFormatter.h"
#include "model/records/ArticlesInitiaux.h"
#include "model/records/CommandeModification.h"
#include "model/records/ZudDonnee.h"
#include "model/records/ZudFormatter.h"
#include "model/records/InfosZurUriz.h"
#include "model/records/VerificateurBase.h"

namespace qv {

class TBaseXi;
struct IGestionSqueletteZurUriz;
class TDictionnaireConvertisseurs;
class TLectureEcritureCommandesModifications;
class TZurUriz;

QV_ENUMERATION(TypeEvenementZurUriz, evt_NomBaseChange, evt_ChargementBaseChange, evt_AvantLectureDonnees,
               evt_FinLectureParametresBase, evt_FinLectureDonnees, evt_FinLectureBase,
               evt_FinLectureParametresUtilisateurs, evt_DebutEnregistrerSous, evt_FinEnregistrerSous,
               evt_DebutEnregistrerParametresUtilisateur, evt_DebutEnregistrer, evt_FinEnregistrer,
               evt_AvantEcritureBase, evt_AvantFermetureBase, evt_ApresFermetureBase, evt_DestructionBase,
               evt_GestionProxiesSurOuvertureBase, evt_ReussiteEcritureBase, evt_EchecEcritureBase,
               evt_ChangementIdentifiantBase, evt_InitialisationParametresUtilisateurs)

using TEvenementZurUriz = std::function<void(TZurUriz&, TypeEvenementZurUriz)>;

// What the base gives the stored form of a table it registers. Version views the caller's
// numbers: valid only during the creation.
struct TypeArgumentsZudXi {
  TZurUriz& Base;
  IAccesXiClientServeur* Table;
  std::string Nom;
  TRef<ISessionDeTravail> Session;
  std::initializer_list<uint32_t> Version;
  int32_t TailleMoyenne;
  bool EnregistrerOffsets;
  TRef<IChiffreurBase> Chiffreur;
  bool PersistanceChiffree;
};

// The stored form of a table, as a class: makes the block; nil means "no stored form".
using TClasseZudXi = TZudXi* (*)(const TypeArgumentsZudXi&);


// Rewrites a base file of an older format so that it can be read again.
struct ICompactageZurUriz : IInterface {
  QV_INTERFACE("{6A1D2E4F-93B7-4C18-A5D0-2F8E7C31B946}");
  virtual bool Compacter(const std::string& ANom, const TypeVersion& AVersionLue) = 0;
};

// Told the mode a base's files were opened in (the server handles the lock of the file).
struct IObservateurOuverture : IInterface {
  QV_INTERFACE("{0F6C3B8E-21A7-4D94-B5E3-8C1D7A290E56}");
  virtual void SignalerOuverture(TZurUriz* AZurUriz, TypeModeOuvertureFichier AMode) = 0;
  // AMode failed; ASuivant (GOF_Aucun at the end of the list) is tried next.
  virtual void SignalerEchecOuverture(TZurUriz* AZurUriz, TypeModeOuvertureFichier AMode,
                                      TypeModeOuvertureFichier ASuivant, IFichierZurUriz& AFichiers) = 0;
};

// Asked, once a base file is open for writing, whether a backup should be recovered instead:
// True with the backup's name stops the open.
struct IQuestionRecuperation : IInterface {
  QV_INTERFACE("{4E8B2C71-0D6A-4F35-9B1E-7A3C5D28F604}");
  virtual bool RecupererBackup(const std::string& ANomFichier, std::string& ANomBackup) = 0;
};

// Checks run after a read and before a write; a controller reports a failure by raising.
struct IControleurPostLecture : IInterface {
  QV_INTERFACE("{7B3E0D5A-94C1-4F28-A6B7-2D8E1F0C9A43}");
  virtual void ControlerApresLecture(TZurUriz& AZurUriz) = 0;
};
struct IControleurPreEcriture : IInterface {
  QV_INTERFACE("{C2A9F4E1-3B60-47D8-9E15-6F0B8A7D2C34}");
  virtual void ControlerAvantEcriture(TZurUriz& AZurUriz) = 0;
};

// What the program that holds the base says of itself, written in the head of the file.
struct TypeApplicationZurUriz {
  TypeVersion VersionProduit;
  TypeProduitVexorSystemes Produit = PVX_NONASSIGNE;
  TypeGenreApplicationVexor Genre = GAV_Indefini;
  TypePaysDistribution Pays = FRANCE;
};

// Whose per-user customisation is read or written with the base.
struct TypeUtilisateurZurUriz {
  uint8_t GenreUtilisateur = 0;
  uint32_t IdentUtilisateur = 0;
  uint8_t GenreClient = 0;
};

// States of a loaded base, by bit number.
inline constexpr uint8_t KEtatLectureFichiers = 0;
inline constexpr uint8_t KEtatEcriture = 1;
inline constexpr uint8_t KEtatCreationFichiers = 2;
inline constexpr uint8_t KEtatCibleEnregistrerSous = 6;
inline constexpr uint8_t KEtatLectureStream = 7;
inline constexpr uint8_t KEtatStreamNonCopieDirecte = 8;
inline constexpr uint8_t KEtatLectureSecondaire = 9;
inline constexpr uint8_t KEtatEcritureCopie = 10;
inline constexpr uint8_t KEtatLectureFichierVerrouille = 11;
inline constexpr uint8_t KEtatEcritureFichierBase = 12;
inline constexpr uint8_t KEtatChargee = 13;
inline constexpr uint8_t KEtatAReecrire = 14;
inline constexpr uint8_t KEtatEnregistrerSous = 15;
inline constexpr uint8_t KEtatVerificationInitiaux = 17;
inline constexpr uint8_t KEtatFinVerificationSeule = 18;
inline constexpr uint8_t KEtatLueParAdministration = 23;
inline constexpr uint8_t KEtatReconstructionFlux = 25;

// Options of a base, given at creation.
inline constexpr uint32_t KOptionBaseAuxiliaire = 1;
inline constexpr uint32_t KOptionSansNouvelIdentifiant = 2;

// Options of LireBaseDepuisStream.
inline constexpr uint32_t KLireCopieDirecte = 1;
inline constexpr uint32_t KLireFluxAgglomeres = 2;

// Options of EcrireBase.
inline constexpr uint32_t KEcrireEnFlux = 1;
inline constexpr uint32_t KEcrireCopie = 2;
inline constexpr uint32_t KEcrireSansTerminerSession = 4;
inline constexpr uint32_t KEcrireSansControle = 8;
inline constexpr uint32_t KEcrireNotifierAvant = 16;
inline constexpr uint32_t KEcrireNotifierApres = 32;

class TZurUriz : public TAvecInterfaces<TObjetInterfacable, IInfosZurUriz, IControleBase>, public IBaseFichierZud {
public:
  // ABaseXi may be nil (a base without tables of its own). AListeFormatters: the formatter
  // classes of this kind of base (ListeZudFormatterClassQV, …), unless the customisation
  // gives its own. APersonnalisation supplies the context, files, session and checks; it is
  // not kept by an auxiliary base (option KOptionBaseAuxiliaire).
  TZurUriz(int32_t ANumero, TBaseXi* ABaseXi, uint32_t AOptions, TypeApplicationZurUriz AApplication,
           std::string AExtension, TRef<IListeZudFormatterClass> AListeFormatters,
           TRef<IPersonnalisationZurUriz> APersonnalisation = nullptr);
  ~TZurUriz() override;

  // IControleBase
  bool AvecEcrivainCommandes() override { return FAvecEcrivainCommandes; }
  void AffecterEcrivainCommandes(bool AValeur) override { FAvecEcrivainCommandes = AValeur; }
  // The base notes whether a writer is attached; the transactional base also keeps both.
  virtual void AffecterEcrivainCommandes(TRef<IEcrivainDirectCommandesModifications> AEcrivain,
                                         TRef<INotifiantCommandesModifications> AAutre);
  bool EcritureCommandesActive() override { return FEcritureCommandesActive; }
  void SetEcritureCommandesActive(bool AValeur) override;

  // What the creator of the base hands it.
  IPersonnalisationZurUriz* Personnalisation() const { return FPersonnalisation.Get(); }
  void SetObservateurOuverture(TRef<IObservateurOuverture> A) { FObservateurOuverture = std::move(A); }
  IObservateurOuverture* ObservateurOuverture() const { return FObservateurOuverture.Get(); }
  void SetGestionSquelette(TRef<IGestionSqueletteZurUriz> A);
  IGestionSqueletteZurUriz* GestionSquelette() const { return FGestionSquelette.Get(); }
  // The format of the base file as read, or the writing format of a new base.
  const TypeFormatFichierBase& FormatFichier() const { return FFormat; }
  void SetObservateurResultat(TRef<IDebugZurUriz> A) { FObservateurResultat = std::move(A); }
  const TRef<IContexteSerialisation>& ContexteSerialisation() const { return FContexte; }
  void AffecterContexteSerialisation(TRef<IContexteSerialisation> AContexte) { FContexte = std::move(AContexte); }
  ISessionDeTravail* SessionDeTravail() const { return FSession.Get(); }
  // Replaces the session the customisation gave.
  void SetSessionDeTravail(TRef<ISessionDeTravail> ASession) { FSession = std::move(ASession); }
  // The base then holds changes to be saved.
  void CommencerSession() {
    if (FSession) FSession->Commencer();
  }
  bool SessionModifiee() { return FSession && FSession->EstCommencee(); }
  IListeZudFormatterClass* ListeZudFormatterClass() const { return FListeFormatters.Get(); }
  TLectureEcritureCommandesModifications* LectureEcritureCommandes() const { return FCommandes.get(); }
  TGestionnaireInvocateursMultiples& Invocateurs() { return *FInvocateurs; }
  TBaseXi* BaseXi() const { return FBaseXi; }
  void AffecterBaseXi(TBaseXi* ABaseXi);
  bool EstPubliee() const { return FPubliee; }
  void SetPubliee(bool AValeur) { FPubliee = AValeur; }
  void SetTranslateurNom(TRef<IZudTranslateurNomZudDonnee> A) { FTranslateurNom = std::move(A); }
  // Exists only while a base of an older version is read.
  TDictionnaireConvertisseurs* Convertisseurs() const { return FConvertisseurs.get(); }
  TZurUriz* SourceClone() const { return FSourceClone; }
  // The post-read checker supplied by the customisation (nil without one).
  TRef<IVerifiable> GetVerifiable() const;
  // Only the first base emits commands.
  virtual bool CommandesSuspendues() { return FNumero != 0; }
  virtual bool EnTransaction() { return false; }
  void VerrouillerMiseAJour();
  void DeverrouillerMiseAJour();

  // Controllers, run in order; a controller stops the operation by raising.
  void AffecterControleursPostLecture(std::vector<TRef<IControleurPostLecture>> AControleurs);
  void AffecterControleursPreEcriture(std::vector<TRef<IControleurPreEcriture>> AControleurs);
  void LancerControleursPostLecture();
  void LancerControleursPreEcriture();

  // Interlocutor and notifiers of committed commands.
  void AffecterInterlocuteur(TRef<IInterlocuteur> AInterlocuteur);
  IInterlocuteur* Interlocuteur() const { return FInterlocuteur.Get(); }
  void AffecterNotifieurSecondaire(TRef<IInterlocuteur> ANotifieur);
  IInterlocuteur* NotifieurSecondaire() const { return FNotifieurSecondaire.Get(); }
  void ForcerNotifieurInterlocuteur();
  void LibererNotifieurInterlocuteur();
  int32_t ForcageNotifieur() const { return FForcageNotifieur; }
  void AjouterCibleCommandes(const TGUID& AId) { FCibles.Ajouter(AId); }
  void RetirerCibleCommandes(const TGUID& AId) { FCibles.Retirer(AId); }
  bool EstCibleCommandes(const TGUID& AId) const { return FCibles.Contient(AId); }
  IAbonneInterlocuteur& FiltreCiblesCommandes() { return *FFiltreCibles; }

  // A base of the same class over the same tables, auxiliary, named like this one; the
  // caller frees it.
  std::unique_ptr<TZurUriz, TLibererObjet> Cloner();

  // Files that go with the base.
  std::vector<std::string> ListerFichiersAnnexes(const TypeSelectionAnnexes& ASelection);
  TRef<IResultat> CopierFichiersSous(const std::string& ANouveauNom);
  TRef<IResultat> CopierFichiersEtAnnexesSous(const std::string& ANouveauNom, const TypeSelectionAnnexes& ASelection);
  bool ZipperFichiers(TCompresseurZip& AZip, const TypeSelectionAnnexes& ASelection);
  // The base files, then, when they went, every file of the users folder.
  virtual bool SupprimerFichiers();
  bool SupprimerFichiersBase() { return FFichiers->Supprimer(); }
  bool FichiersOuverts() { return FFichiers->EstValide(); }
  int32_t TailleFichiers() { return FFichiers->Taille(); }
  // False instead of raising.
  bool VerifierValiditeFichiersOuverts(bool ARouvrir);

  // Writing, beyond the base file itself.
  TRef<IResultat> CreerCopieFiltree(const std::string& ANouveauNom, const TypeSelectionAnnexes& ASelection,
                                    bool AEffacerAvant);
  void EcrireDonneesVersFormateur(IFormatter& AFormateur);
  // ANumeroFlux -1: the whole base file; else that one flow. Failures are raised.
  void EcrireVersStream(const std::string& ANomFlux, int32_t ANumeroFlux, TFlux& AFlux);
  void EcrireFluxVersFormateur(const std::string& ANomFlux, int32_t ANumeroFlux, IFormatter& AFormateur);
  // AGenre 0: plain; 1: the checker gets the former content; 2: it gets the content written.
  void EnregistrerSelonGenre(TRef<IResultat>& AResultat, int32_t AGenre, IProgression* AProgression = nullptr);
  void EnregistrerParametresUtilisateur(const std::string& ANomBase, const TypeUtilisateurZurUriz& AUtilisateur = {},
                                        IProgression* AProgression = nullptr);
  // The user's settings of this base, from the store; missing or unreadable ones are initialised.
  void LireParametresUtilisateur(const TypeUtilisateurZurUriz& AUtilisateur = {}, IProgression* AProgression = nullptr);
  void LireParametresUtilisateurDepuisFormateur(IFormatter& AFormateur, IProgression* AProgression = nullptr);
  // Event 20, then the user's settings set to their defaults.
  void InitialiserInfosUtilisateurAvecEvenement(TRef<IResultat>& AResultat);

  // IInfosZurUriz
  std::string InformationApplication() override { return FApplication.VersionProduit.EnChaine(); }
  uint8_t OctetEntete() override { return FOctetEntete; }
  TypeVersion VersionBaseLue() override { return FVersionBaseLue; }
  TypeVersion VersionBase() override { return FVersionBase; }
  TypeVersion VersionProduit() override { return FApplication.VersionProduit; }
  TypeEtatsZurUriz Etats() override { return FEtats; }
  uint32_t Options() override { return FOptions; }
  void AjouterEtat(uint8_t AEtat) override;
  void RetirerEtat(uint8_t AEtat) override;
  int32_t NumeroBase() override { return FNumero; }
  bool ArticlesInitiauxEnVerificationSeule() override;
  bool GetIndicateurA() override { return (FIndicateurs & 1) != 0; }
  bool GetIndicateurB() override { return (FIndicateurs & 2) != 0; }
  void SetIndicateurA(bool AValeur) override { SetBit(0, AValeur); }
  void SetIndicateurB(bool AValeur) override { SetBit(1, AValeur); }

  // What the base-file writer puts in the head of the file.
  TypeProduitVexorSystemes ProduitApplication() const { return FApplication.Produit; }
  // The program that wrote the base being read, from the head of its file.
  TypeProduitVexorSystemes ProduitLu() const { return FProduitLu; }
  void SetProduitLu(TypeProduitVexorSystemes AProduit) { FProduitLu = AProduit; }
  TypeGenreApplicationVexor GenreApplication() const { return FApplication.Genre; }
  TypePaysDistribution PaysApplication() const { return FApplication.Pays; }
  // The head's second byte, kept as read.
  uint8_t GetOctetEnteteMineur() const { return FOctetEnteteMineur; }
  void SetOctetEnteteMineur(uint8_t AValeur) { FOctetEnteteMineur = AValeur; }
  // The cipher of the tables, and what the head of the file says of it. The cipher holds the
  // key material: it deciphers what was read with the keys of the head and enciphers what
  // is written with the keys that head will carry.
  const TRef<IChiffreurBase>& ChiffreurBase() const { return FChiffreur; }
  TypeInfosChiffrementBase GetInfosChiffrement() const;
  void SetInfosChiffrement(const TypeInfosChiffrementBase& AInfos);
  // Empty without base files.
  std::string GetNomFichier() const { return FFichiers ? FFichiers->GetNomFichier() : std::string(); }

  bool EnEtat(uint8_t AEtat) const { return EtatPresent(FEtats, AEtat); }
  bool EstChargee() const { return EnEtat(KEtatChargee); }
  bool EstLectureCopieDirecte() const { return EnEtat(KEtatLectureStream) && !EnEtat(KEtatStreamNonCopieDirecte); }
  uint32_t Indicateurs() const { return FIndicateurs; }
  const TypeVersion& VersionEcrite() const { return FVersionEcrite; }

  // Subscribers are told in the order they subscribed; the first one that raises stops the rest.
  void Abonner(const void* ACle, TEvenementZurUriz AAbonne);
  void Desabonner(const void* ACle);

  // Names and identifier.
  bool SetNomBase(const std::string& ANom, bool AStockerSeulement);
  const std::string& NomBase() const { return FNomBase; }
  std::string GetNomAffiche() const;
  std::string GetIdentifiantBase() const;
  void SetIdentifiantBase(const std::string& AId);
  void NouvelIdentifiantBase();
  IFichierZurUriz& Fichiers() { return *FFichiers; }
  void SetCompacteur(TRef<ICompactageZurUriz> ACompacteur) { FCompacteur = std::move(ACompacteur); }

  // Stored blocks, owned by the base from here on.
  void AjouterZudDonnee(std::unique_ptr<TDonneeFichierBase> ADonnee);
  TDonneeFichierBase* Chercher(const std::string& ANom) const;
  int32_t NombreZudDonnees() const { return static_cast<int32_t>(FDonnees.size()); }
  void ViderZudDonnees();
  // A stored table: its block when the table exists from AVersion on in VersionBase (nil
  // AClasse: never), else nil and the table keeps giving idents through a placeholder.
  TZudXi* EnregistrerTable(TClasseZudXi AClasse, TClassXiCS AClasseTable, const std::string& ANom,
                           std::initializer_list<uint32_t> AVersion, int32_t ATailleMoyenne, bool ACacheServeurOptimise,
                           bool APersistanceChiffree = false);
  // The registered stored tables, in registration order: they are told the states.
  int32_t NombreZudXi() const { return static_cast<int32_t>(FZudXi.size()); }
  // Every stored table reports where its articles lie to ADefinitions (nil detaches).
  void AffecterGestionDefinitionBlocs(IGestionDefinitionsBlocsZudXi* ADefinitions);

  // Versions: declares the blocks again when the first three numbers change.
  void PreparerConvertisseurs(const TypeVersion& AVersion, bool ALecture);

  // Reading and creating.
  // AObservateur (else the base's own) is told how the open went; AQuestion may stop the open
  // for a backup to be recovered (EExceptionAbandonPourRecuperationBackup).
  void LireBaseDepuisFichiers(TRef<IResultat>& AResultat, const std::string& ANom,
                              std::vector<TypeModeOuvertureFichier> AModes = {}, IProgression* AProgression = nullptr,
                              const TypeUtilisateurZurUriz& AUtilisateur = {}, IObservateurOuverture* AObservateur = nullptr,
                              IQuestionRecuperation* AQuestion = nullptr);
  // A base from the formatter over a stream (the options KLire…); the base is not emptied first.
  // AFormateurUtilisateur holds the user's settings; AConsommateur is handed the source once
  // the base is read; AContexteArticlesInitiaux is what the initial-articles managers see.
  void LireBaseDepuisStream(TRef<IResultat>& AResultat, IFormatter& ASource, IProgression* AProgression = nullptr,
                            uint32_t AOptions = 0, IFormatter* AFormateurUtilisateur = nullptr,
                            const std::function<void(IBinaryFormatter&)>& AConsommateur = nullptr,
                            TRef<IContexteArticlesInitiaux> AContexteArticlesInitiaux = nullptr);
  // Reads the file, writes the base into memory and reads it back from there, so that the
  // initial articles conflicting with stored commands are corrected.
  void LireAvecCorrection(TRef<IResultat>& AResultat, const std::string& ANom,
                          std::vector<TypeModeOuvertureFichier> AModes = {}, IProgression* AProgression = nullptr,
                          const TypeUtilisateurZurUriz& AUtilisateur = {}, IObservateurOuverture* AObservateur = nullptr,
                          IQuestionRecuperation* AQuestion = nullptr);
  // The open base file read again into the emptied base (after a change made outside).
  void RelireDepuisFichiers(IProgression* AProgression = nullptr);
  // Whether ANom can be read as a base of this kind; never raises.
  bool TesterLectureFichier(const std::string& ANom);
  // "Conversion de la base de %s en %s", from the version read to the program's.
  std::string TexteConversion() const;
  void CreerBaseVide(TRef<IResultat>& AResultat, const std::function<void(TZurUriz&)>& ARemplissage, bool ASignaler,
                     bool AIndicateurB);
  // Writes the base in memory into new files under ANom, reads it back from them and writes it again.
  void CreerFichiers(TRef<IResultat>& AResultat, const std::string& ANom, std::vector<TypeModeOuvertureFichier> AModes = {},
                     IProgression* AProgression = nullptr, IObservateurOuverture* AObservateur = nullptr,
                     const TypeUtilisateurZurUriz& AUtilisateur = {});
  // SetNomBase, CreerBaseVide then CreerFichiers; their results are dropped.
  void CreerBaseEtFichiers(TRef<IResultat>& AResultat, const std::string& ANom,
                           std::vector<TypeModeOuvertureFichier> AModes,
                           const std::function<void(TZurUriz&)>& ARemplissage, IProgression* AProgression = nullptr,
                           IObservateurOuverture* AObservateur = nullptr, const TypeUtilisateurZurUriz& AUtilisateur = {},
                           bool AIndicateurB = false);
  void Fermer();
  // With ASauver, when the base manages them, the user's settings are saved first (failures ignored).
  virtual void FermerEnSauvantParametres(bool ASauver, const TypeUtilisateurZurUriz& AUtilisateur = {},
                                         IProgression* AProgression = nullptr);
  void FermerFichiers() { FFichiers->Fermer(); }

  // Writing and saving.
  void EcrireBase(TRef<IResultat>& AResultat, IFormatter* AFormateur, uint32_t AOptions,
                  IProgression* AProgression = nullptr);
  void EcrireBaseDansStream(TRef<IResultat>& AResultat, TFlux& AFlux, uint32_t AOptions,
                            IProgression* AProgression = nullptr);
  // AModeParametres 2, or 1 when the base manages them: the user parameters are saved too.
  void Enregistrer(TRef<IResultat>& AResultat, const TypeUtilisateurZurUriz& AUtilisateur = {},
                   IProgression* AProgression = nullptr, int32_t AModeParametres = 0, int32_t AGenre = 0);
  void EnregistrerSous(TRef<IResultat>& AResultat, const std::string& ANouveauNom,
                       std::vector<TypeModeOuvertureFichier> AModes = {}, const TypeSelectionAnnexes& ASelection = {},
                       IProgression* AProgression = nullptr, IObservateurOuverture* AObservateur = nullptr);
  // Never raises: every failure is the result.
  TRef<IResultat> CreerCopie(const std::string& ANouveauNom, bool AEffacerAvant);

  // Keeps two writes of the base file apart: False when the write was already reserved.
  bool ReserverEcriture();
  // Ends the reservation and makes the appended commands durable; a physical write error
  // closes the base and asks the server to stop.
  virtual bool ViderTamponsFichier();

  // IBaseFichierZud
  TypeEnteteAEcrire EnteteAEcrire() override;
  void AppliquerEntete(const TypeEnteteFichierBase& AEntete) override;
  void FinLectureParametres() override { Signaler(evt_FinLectureParametresBase); }
  TDonneeFichierBase* ChercherZudDonnee(const std::string& ANom) override { return Chercher(ANom); }
  void AvantPremiereCommande() override;
  void LireEtExecuterCommande(IFormatter& AFormateur, int64_t ATaille) override;
  TypeModeOuvertureFichier ModeEnVigueur() override { return FModeEnVigueur; }
  TObjet* ObjetBaseXi() override;

protected:
  // The concrete base registers its blocks for VersionBase, each stored table through
  // EnregistrerTable.
  virtual void DeclarerZudDonnees() { DeclarerZudDonneesParametres(); }
  virtual void DeclarerZudDonneesParametres() {}
  // Over the current serialisation context.
  void CreerLectureEcritureCommandes(TRef<IListeZudFormatterClass> AListe);
  // Step 5 after reading, 12 before writing; an error result stops a write.
  virtual void ControlerBase(TRef<IResultat>& /*AResultat*/, int32_t /*AEtape*/) {}
  virtual void ApresLecture() {}
  virtual void ControlerAvantLecture(TRef<IResultat>& /*AResultat*/) {}
  virtual void ControlerApresLecture(TRef<IResultat>& /*AResultat*/, IProgression* /*AProgression*/) {}
  virtual bool AvantLectureFichiers(int32_t /*AValeur*/) { return true; }
  virtual int32_t ApresLectureFichiers(const TypeVersion& /*AVersion*/, int32_t /*AValeur*/, IProgression* /*AProgression*/) {
    return 1;
  }
  // After a read that failed and closed the base.
  virtual void ApresEchecLecture() {}
  virtual void ApresCreationBaseVide() {}
  virtual void AvantEcriture(bool /*AVersFlux*/) {}
  virtual bool AccepteCommandesSurConversion() { return false; }
  // The head of a file as the formatter-class list tested it (code 1, -1, -2, -3): -1 refused
  // (AErreur set), 0 no decision (the code decides), 1 accepted. Refuses a file written by a
  // later program (first three numbers), accepts the others its list recognised.
  virtual int32_t VerifierVersionLue(IListeZudFormatterClass& AListe, int32_t ACode, TClasseZudFormatter AClasse,
                                     const TypeVersion& AVersionLue, uint8_t AProduit, TRef<IResultat>& AErreur);
  // The clone takes the format and cipher of its source.
  virtual void CopierReglagesDepuis(TZurUriz& ASource);
  virtual void ApresEnregistrerSous(const std::string& /*AAncienNom*/, IProgression* /*AProgression*/) {}
  virtual bool GererParametresUtilisateur(bool /*ALecture*/) { return false; }
  // Files of the concrete base that go with the base file.
  virtual std::vector<std::string> ListeFichiersSupplementaires() { return {}; }
  // Sends event 9 and writes nothing here.
  virtual void EcrireParametresUtilisateur(TRef<IResultat>& AResultat, IFormatter& AFormateur);
  // The user's settings at their defaults; the reading ones; around their reading.
  virtual void InitialiserInfosUtilisateur(TRef<IResultat>& /*AResultat*/) {}
  virtual void LireParametresUtilisateurFormateur(IFormatter& /*AFormateur*/, IProgression* /*AProgression*/) {}
  virtual void AvantLectureParametresUtilisateur(TRef<IResultat>& /*AResultat*/, IProgression* /*AProgression*/) {}
  virtual void ApresLectureParametresUtilisateur(TRef<IResultat>& /*AResultat*/) {}
  // Where the bytes of the user's settings are kept: the plain per-user store beside the base.
  virtual TypeOctets RecupererFluxParametresUtilisateur(const std::string& ANomBase, const TypeUtilisateurZurUriz& AUtilisateur);
  virtual void SauverFluxParametresUtilisateur(const std::string& ANomBase, const TypeUtilisateurZurUriz& AUtilisateur,
                                               const TypeOctets& AOctets);
  // A clone is of the class of its source.
  virtual std::unique_ptr<TZurUriz, TLibererObjet> CreerClone(TRef<IPersonnalisationZurUriz> APersonnalisation);
  // Empties the tables before a read or a creation.
  virtual void Vider();

  void Signaler(TypeEvenementZurUriz AEvenement);
  // The version this program writes into new files and compares the files read with; set
  // by a concrete base before any file is read or written.
  void DefinirVersionProduit(const TypeVersion& AVersion) { FApplication.VersionProduit = AVersion; }
  // The blocks hold the base as IInfosZurUriz: they go first, then the base.
  void LibererInstance() override;

private:
  // What the constructor does once the formats are known.
  void Construire(TBaseXi* ABaseXi, const TRef<IPersonnalisationZurUriz>& APersonnalisation);
  void SetBit(int ABit, bool AValeur);
  void ReconstruireZudDonnees();
  TypeFormatFichierBase LireEnteteFichier(const std::string& ANom, TypeVersion& AVersion);
  void OuvrirFichiers(const std::vector<TypeModeOuvertureFichier>& AModes, IObservateurOuverture* AObservateur = nullptr,
                      IQuestionRecuperation* AQuestion = nullptr);
  void LireFichiers(TRef<IResultat>& AResultat, IFournisseurFluxLecture& AFournisseur, IProgression* AProgression);
  void LireEtRecaler(TRef<IResultat>& AResultat, IFournisseurFluxLecture& AFournisseur, IProgression* AProgression);
  // LireEtRecaler from the open base file, copied while it is held.
  void LireFichierVerrouille(TRef<IResultat>& AResultat, IProgression* AProgression);
  struct TypeOuvertureLecture {
    std::vector<TypeModeOuvertureFichier> Modes;
    IProgression* Progression = nullptr;
    TypeUtilisateurZurUriz Utilisateur;
    IObservateurOuverture* Observateur = nullptr;
    IQuestionRecuperation* Question = nullptr;
  };
  void LireAvecCompactage(TRef<IResultat>& AResultat, const std::string& ANom, const TypeOuvertureLecture& AOuverture,
                          bool ACompactageFait);
  // The post-read controllers; a failure of theirs carries the destination result.
  void ControlerApresLectureFichiers(TRef<IResultat>& AResultat);
  // The end-of-read verification of the post-read checker, under "Erreur lecture base".
  void VerifierFinLecture(TRef<IResultat>& AResultat);
  // Initial articles of every table of the base of tables that the read did not bring.
  void CreerArticlesInitiauxManquants(const std::vector<std::string>& AClassesLues);
  void OublierConvertisseurs();
  void PreparerProgressionLecture(IProgression* AProgression);
  void EcrireBaseInterne(TRef<IResultat>& AResultat, IFormatter* AFormateur, uint32_t AOptions, IProgression* AProgression);
  // A save-as target opened by the clone under ANom, then taken over by this base.
  void OuvrirCible(TZurUriz& AClone, const std::string& ANom, const std::vector<TypeModeOuvertureFichier>& AModes,
                   IObservateurOuverture* AObservateur);
  void ReprendreFichiers(TZurUriz& AClone);
  // A clone's whole write into its newly created file; the file goes unless it completed.
  TRef<IResultat> EcrireFichierCopie();
  bool MemeFichier(const std::string& ANom) const;
  void SignalerOuverture(TypeModeOuvertureFichier AMode, IObservateurOuverture* AObservateur);
  // The customisation's modes when AModes is empty, else read-write.
  void ModesParDefaut(std::vector<TypeModeOuvertureFichier>& AModes);
  void AttacherControleurLecture();
  void SignalerResultat(const TRef<IResultat>& AResultat);
  void RebrancherNotifications();
  void EtapeFermeture();
  void InitialiserDepuisSource(TZurUriz& ASource);

  int32_t FNumero;
  TBaseXi* FBaseXi;
  uint32_t FOptions;
  TypeApplicationZurUriz FApplication;
  std::vector<TypeFormatFichierBase> FFormats;
  TRef<IFichierZurUriz> FFichiers;
  TRef<ICompactageZurUriz> FCompacteur;
  std::vector<std::pair<const void*, TEvenementZurUriz>> FAbonnes;
  std::map<std::string, std::unique_ptr<TDonneeFichierBase>> FDonnees;
  std::vector<TDonneeFichierBase*> FOrdreDonnees;
  std::vector<TDonneeFichierBase*> FZudXi;
  // What the registered tables need beside their blocks: their accessors, and the
  // placeholders of the tables without stored form.
  std::vector<std::unique_ptr<TAccesXiClientServeur>> FAccesTables;
  std::vector<std::pair<TXiClientServeur_*, TRef<IPersistanceXi>>> FPersistancesBidon;
  uint32_t FEtats = 0;
  uint32_t FIndicateurs = 0;
  std::string FIdentifiant;
  std::string FNomBase;
  TypeVersion FVersionBase;
  TypeVersion FVersionBaseLue;
  TypeVersion FVersionEcrite;
  TypeProduitVexorSystemes FProduitLu = PVX_NONASSIGNE;
  TypeFormatFichierBase FFormat;
  TypeInfosChiffrementBase FInfosChiffrement;
  uint8_t FOctetEntete = 0;
  uint8_t FOctetEnteteMineur = 0;
  TRef<IChiffreurBase> FChiffreur;
  TypeModeOuvertureFichier FModeEnVigueur = GOF_Aucun;
  bool FEcritureReservee = false;

  TRef<IPersonnalisationZurUriz> FPersonnalisation;
  std::unique_ptr<TGestionnaireInvocateursMultiples, TLibererObjet> FInvocateurs;
  TypeCiblesCommandes FCibles;
  TRef<IAbonneInterlocuteur> FFiltreCibles;
  std::unique_ptr<TObjetInterfacable, TLibererObjet> FControleurLecture;
  TRef<ISessionDeTravail> FSession;
  bool FAvecEcrivainCommandes = false;
  bool FEcritureCommandesActive = false;
  TRef<IObservateurOuverture> FObservateurOuverture;
  TRef<IGestionSqueletteZurUriz> FGestionSquelette;
  TRef<IContexteSerialisation> FContexte;
  TRef<IDebugZurUriz> FObservateurResultat;
  std::unique_ptr<TLectureEcritureCommandesModifications, TLibererObjet> FCommandes;
  TRef<IZudTranslateurNomZudDonnee> FTranslateurNom;
  std::unique_ptr<TDictionnaireConvertisseurs, TLibererObjet> FConvertisseurs;
  TZurUriz* FSourceClone = nullptr;
  std::vector<TRef<IControleurPostLecture>> FControleursPostLecture;
  std::vector<TRef<IControleurPreEcriture>> FControleursPreEcriture;
  bool FPubliee = false;
  TRef<IListeZudFormatterClass> FListeFormatters;
  TRef<IInterlocuteur> FInterlocuteur;
  TRef<IInterlocuteur> FNotifieurSecondaire;
  int32_t FForcageNotifieur = 0;
  std::string FExtension;
};

// A stored form whose constructor takes the base's own class (TZudXiTrans takes the
// transactional base) declares it as TypeBaseFichier; the others take the base's view.
template <class T>
TZudXi* CreerZudXi(const TypeArgumentsZudXi& A) {
  if constexpr (requires { typename T::TypeBaseFichier; }) {
    auto* LBase = dynamic_cast<typename T::TypeBaseFichier*>(&A.Base);
    if (!LBase) throw EArgumentInvalide("La table " + A.Nom + " demande une base d'une autre classe");
    return Creer<T>(*LBase, A.Table, A.Nom, A.Session, A.Version, A.TailleMoyenne, A.EnregistrerOffsets, A.Chiffreur,
                    A.PersistanceChiffree);
  } else {
    return Creer<T>(TRef<IInfosZurUriz>(static_cast<IInfosZurUriz*>(&A.Base)), A.Table, A.Nom, A.Session, A.Version,
                    A.TailleMoyenne, A.EnregistrerOffsets, A.Chiffreur, A.PersistanceChiffree);
  }
}
template <class T>
constexpr TClasseZudXi ClasseZudXi() {
  return &CreerZudXi<T>;
}

}  // namespace qv
