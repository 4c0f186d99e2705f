// The black-list of the TCP server: address rules by genre (authorised, privileged,
// prohibited, or hosting a server of some kind) and the scoring of named events per address
// and per workstation, which suspends an entity whose points reach its limit for a delay and
// forgets records left without event. Main thread only; time is the monotonic tick count.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "comm/transport/AdressesIp.h"
#include "comm/transport/TableIPPosteConnecte.h"
#include "core/base/CustomJournal.h"
#include "core/base/Ensemble.h"
#include "core/base/Enumeration.h"
#include "core/base/ProduitVexorSystemes.h"
#include "core/base/vocabulary/Administration.h"
#include "core/serialisation/ExceptionSerialisable.h"
#include "model/records/IndexComparaison.h"

namespace qv {

using TypeGenresApplicationsVexor = TEnsemble<TypeGenreApplicationVexor, GAV_ClientEchangeData>;

// The genre of a value's name ("ParametreSecurite_AdresseControlee"); ParametreSecurite_Erreur
// for any other text.
TypeParametreSecuriteClientServeur ParametreSecuriteDeNom(const std::string& ANom);
std::string NomParametreSecurite(TypeParametreSecuriteClientServeur AGenre);
// The address genre of a kind of application; ParametreSecurite_Erreur for kinds without one.
TypeParametreSecuriteClientServeur GenreAdresseDApplication(TypeGenreApplicationVexor AGenre);
TypeParametresSecuriteClientServeur GenresAdressesDApplications(const TypeGenresApplicationsVexor& AGenres);

enum TypeGenreEntiteABlacklister : uint8_t { EntiteIP = 0, EntiteMachine = 1 };

// A rule as the administrator declared it: one address or block (IPFin empty), or a range.
struct TypeIPBlackListage {
  TypeParametreSecuriteClientServeur Genre = ParametreSecurite_Erreur;
  TypeAdresseIP IPDebut;
  TypeAdresseIP IPFin;
};
QV_ENREGISTREMENT(TypeIPBlackListage, Genre, IPDebut, IPFin)
using TypeListeIPBlackListage = std::vector<TypeIPBlackListage>;

// A rule as a block, kept by the last address of the block.
struct TypeAdresseIPGenre {
  TypeParametreSecuriteClientServeur Genre = ParametreSecurite_Erreur;
  TypeAdresseIP IP;
};
QV_ENREGISTREMENT(TypeAdresseIPGenre, Genre, IP)

class TXiAdresseIPGenre : public TXi<TypeAdresseIPGenre> {
public:
  TXiAdresseIPGenre();
  bool Contient(TypeParametreSecuriteClientServeur AGenre, const TypeAdresseIP& AIP);
  // A block inside one of the same genre adds nothing; the blocks inside it go.
  void Ajouter(TypeParametreSecuriteClientServeur AGenre, const TypeAdresseIP& AIP);
  void AjouterPlage(TypeParametreSecuriteClientServeur AGenre, const TypeAdresseIP& ADebut, const TypeAdresseIP& AFin);
  bool ContientGenre(TypeParametreSecuriteClientServeur AGenre);
  // Genre, then address.
  TIndexComparaison<TypeAdresseIPGenre>* IndexParGenre() const { return FIndexParGenre; }
  TIndexComparaison<TypeAdresseIPGenre>* IndexParAdresse() const { return FIndexParAdresse; }

private:
  // The first rule not below (AGenre, first address of AIP's block), 0 when none.
  uint32_t PremierNonInferieur(TypeParametreSecuriteClientServeur AGenre, const TypeAdresseIP& AIP);

  TIndexComparaison<TypeAdresseIPGenre>* FIndexParGenre;
  TIndexComparaison<TypeAdresseIPGenre>* FIndexParAdresse;
  TypeAdresseIPGenre FCle;
};

struct TypeBlackListageCSEvenement {
  std::string NomEvenement;
  bool Machine = false;
  bool Ip = false;
  uint32_t Malus = 0;
  uint32_t Bonus = 0;
};
QV_ENREGISTREMENT(TypeBlackListageCSEvenement, NomEvenement, Machine, Ip, Malus, Bonus)

class TXiBlackListageCSEvenement : public TXi<TypeBlackListageCSEvenement> {
public:
  TXiBlackListageCSEvenement();
  // Without case; 0 when none.
  uint32_t Chercher(const std::string& ANomEvenement);

private:
  TIndexComparaison<TypeBlackListageCSEvenement>* FIndexParNom;
};

// Raised by the activation check: the server is not put in service.
class EErreurMiseEnServiceParametresSecuriteIncorrects : public EExceptionSerialisableAvecTitre {
  QV_EXCEPTION_SERIALISABLE(EErreurMiseEnServiceParametresSecuriteIncorrects, EExceptionSerialisableAvecTitre)
  using EExceptionSerialisableAvecTitre::EExceptionSerialisableAvecTitre;
};

inline constexpr char KMessageAucuneAdresseAutorisee[] =
    "Aucune adresse n'est autorisée. Vérifier les paramètres de sécurité.";

// What the address rules say of one address, kept by a caller that checks the same address
// often (a channel): valid while the rules and the mode have not changed.
struct TypeReglesAdresse {
  uint64_t Generation = 0;  // 0: not computed
  bool Privilegiee = false;
  bool Interdite = false;
  bool Autorisee = false;
};

class TBlackListageClientServeur {
public:
  // The milliseconds since the system started, replaceable by tests.
  using THorloge = std::function<int64_t()>;

  // ARepertoireJournaux: the folder of the trace journal; empty for none.
  TBlackListageClientServeur(const TypeGenresApplicationsVexor& AServeursControles,
                             const TypeGenresApplicationsVexor& AClientsControles, const std::string& ARepertoireJournaux);
  ~TBlackListageClientServeur();
  TBlackListageClientServeur(const TBlackListageClientServeur&) = delete;
  TBlackListageClientServeur& operator=(const TBlackListageClientServeur&) = delete;

  void SetHorloge(THorloge AHorloge) { FHorloge = std::move(AHorloge); }

  // Address rules.
  bool EstUneIpAutorise(const TypeAdresseIP& AIP) { return EstDuGenre(AIP, ParametreSecurite_AdresseControlee); }
  bool EstUneIpPrivilegie(const TypeAdresseIP& AIP) { return EstDuGenre(AIP, ParametreSecurite_AdressePrivilegiee); }
  bool EstUneIpInterdite(const TypeAdresseIP& AIP) { return EstDuGenre(AIP, ParametreSecurite_AdresseInterdite); }
  bool EstUneIPServeurAutorise(const std::string& AIp) { return EstUneIPAutoriseePourGenre(AIp, ParametreSecurite_AdresseServeur); }
  bool EstUneIPServeurHttpAutorise(const std::string& AIp) {
    return EstUneIPAutoriseePourGenre(AIp, ParametreSecurite_AdresseServeurHttp);
  }
  bool EstUneIPRelaisAutorise(const std::string& AIp) { return EstUneIPAutoriseePourGenre(AIp, ParametreSecurite_AdresseRelais); }
  bool EstUneIPServiceWebAutorise(const std::string& AIp) {
    return EstUneIPAutoriseePourGenre(AIp, ParametreSecurite_AdresseServiceWeb);
  }
  bool EstUneIPClientAutorise(const std::string& AIp) { return EstUneIPAutoriseePourGenre(AIp, ParametreSecurite_AdresseClient); }
  bool EstUneIpClientEchangeDataAutorise(const std::string& AIp) {
    return EstUneIPAutoriseePourGenre(AIp, ParametreSecurite_AdresseClientEchangeData);
  }
  // An empty address is allowed for every kind.
  bool ConnexionClientDuGenreAutorisee(TypeGenreApplicationVexor AGenreApplication, const std::string& AAdresseIp);
  // Raises EErreurMiseEnServiceParametresSecuriteIncorrects when only declared addresses are
  // allowed and none is declared authorised or privileged.
  void ControlerParametresAvantActivation(const TypeContexteActivation& AContexte);
  void EffacerIP();
  void EffacerBlacklist();
  void PurgerBlackList();
  void AutorisationIP(const TypeAdresseIP& AIP, TypeParametreSecuriteClientServeur APrivilege);
  void AutorisationPlageIP(const TypeAdresseIP& AIPDebut, const TypeAdresseIP& AIPFin, TypeParametreSecuriteClientServeur APrivilege);
  void InterdireApplication(TypeParametreSecuriteClientServeur APrivilege, TypeParametreSecuriteClientServeur AInterdiction);

  // Scoring.
  void DeclarerEvenement(const std::string& ANomEvenement, bool AMachine, bool AIp, uint32_t AMalus, uint32_t ABonus);
  bool AutoriserEvenement(const std::string& AIp, const std::string& AIdentifiantMachine, int64_t& ADelaiSortie);
  // The same with the address already read, and what the rules say of it kept in ARegles
  // when given.
  bool AutoriserEvenementIP(const TypeAdresseIP& AIP, const std::string& AIdentifiantMachine, int64_t& ADelaiSortie,
                            TypeReglesAdresse* ARegles = nullptr);
  void EnregistrerResultatEvenement(const std::string& ANomEvenement, const std::string& AIp,
                                    const std::string& AIdentifiantMachine, bool AEchec, const std::string& ARaison);
  std::vector<TypeIPPosteConnecte> ListeIPPostesConnectes() const;
  // Purges first.
  std::string ProduireChainePourAffichageHTMLBlackListIP();

  // Properties.
  bool ModeBlackListageMachine() const { return FModeBlackListageMachine; }
  void SetModeBlackListageMachine(bool A) { FModeBlackListageMachine = A; }
  bool ModePasDeBlacklistage() const { return FModePasDeBlacklistage; }
  void SetModePasDeBlacklistage(bool A) { FModePasDeBlacklistage = A; }
  bool GererParInterdiction() const { return FGererParInterdiction; }
  void SetGererParInterdiction(bool A) {
    FGererParInterdiction = A;
    ++FGenerationRegles;
  }
  bool FiltrageDesApplications() const { return FFiltrageDesApplications; }
  void SetFiltrageDesApplications(bool A) { FFiltrageDesApplications = A; }
  int32_t LimiteNombreEnregistrementBlackList() const { return FLimiteNombreEnregistrementBlackList; }
  void SetLimiteNombreEnregistrementBlackList(int32_t A) { FLimiteNombreEnregistrementBlackList = A; }
  int64_t DelaiDePermanenceDansLaBlackListe() const { return FDelaiDePermanenceDansLaBlackListe; }
  void SetDelaiDePermanenceDansLaBlackListe(int64_t A) { FDelaiDePermanenceDansLaBlackListe = A; }
  bool DesactiverLaBlackliste() const { return FDesactiverLaBlackListe; }
  void SetDesactiverLaBlackliste(bool A) { FDesactiverLaBlackListe = A; }
  const std::string& SeparateurPourAffichage() const { return FSeparateurPourAffichage; }
  void SetSeparateurPourAffichage(std::string A) { FSeparateurPourAffichage = std::move(A); }
  TypeParametreInterdictionApplication InterdictionApplication() const { return FInterdictionApplication; }
  void SetInterdictionApplication(TypeParametreInterdictionApplication A) { FInterdictionApplication = A; }
  uint32_t NombreColonnePourAffichageBlackListIP() const { return FNombreColonnePourAffichageBlackListIP; }
  uint32_t NombreColonnePourAffichageBlackListMachine() const { return FNombreColonnePourAffichageBlackListMachine; }
  const TypeListeIPBlackListage& ListeIPBlackListage() const { return FListeIPBlackListage; }
  // Rebuilds the address rules from the list.
  void SetListeIPBlackListage(const TypeListeIPBlackListage& AListe);
  uint32_t GetLimiteBlackListage(TypeGenreEntiteABlacklister A) const { return FLimiteBlackListage[A]; }
  void SetLimiteBlackListage(TypeGenreEntiteABlacklister A, uint32_t AValeur) { FLimiteBlackListage[A] = AValeur; }
  uint32_t GetValeurSortieBlacklistage(TypeGenreEntiteABlacklister A) const { return FValeurSortieBlacklistage[A]; }
  void SetValeurSortieBlacklistage(TypeGenreEntiteABlacklister A, uint32_t AValeur) { FValeurSortieBlacklistage[A] = AValeur; }
  int64_t GetDelaiSortieBlackList(TypeGenreEntiteABlacklister A) const { return FDelaiSortieBlackList[A]; }
  void SetDelaiSortieBlackList(TypeGenreEntiteABlacklister A, int64_t AValeur) { FDelaiSortieBlackList[A] = AValeur; }

  TXiAdresseIPGenre& TableAdresseIPGenre() { return *FTableAdresseIPGenre; }
  TXiBlackListageCSEvenement& TableEvenements() { return *FTableBlackListageCSEvenement; }
  TXiIPPosteConnecte& TableBlackListageCSIP() { return *FTableBlackListageCSIP; }
  ICustomJournal* Journal() const { return FJournalBlackListage.Get(); }

private:
  int64_t Maintenant() const { return FHorloge(); }
  bool EstDuGenre(const TypeAdresseIP& AIP, TypeParametreSecuriteClientServeur AGenre);
  bool EstUneIPAutoriseePourGenre(const std::string& AIp, TypeParametreSecuriteClientServeur AGenre);
  bool EstAutorise(const TypeAdresseIP& AIP, const std::string& AIdentifiantMachine, TypeReglesAdresse* ARegles);
  const TypeReglesAdresse& ReglesDe(const TypeAdresseIP& AIP, TypeReglesAdresse& ARegles);
  // The key of a record in FNumeros: the address's words and prefix, then the workstation.
  static void CleEnregistrement(const TypeAdresseIP& AIP, const std::string& AIdentifiantMachine, std::string& ACle);
  uint32_t AjouterEnregistrement(const TypeIPPosteConnecte& AEnregistrement);
  bool EntiteEnBlackListe(const TypeAdresseIP& AIP, const std::string& AIdentifiantMachine, TypeGenreEntiteABlacklister AGenre);
  // The record's number, 0 when none.
  uint32_t ChercherEnregistrement(const TypeAdresseIP& AIP, const std::string& AIdentifiantMachine);
  // Ends a suspension whose delay passed: the exit value, the IP's bonus for a workstation.
  void SortirDeBlackListe(uint32_t ANumero, bool ADateIPMiseAJour, const std::string& ARaison);
  void AppliquerPoints(const TypeAdresseIP& AIP, const std::string& AIdentifiantMachine, uint32_t APoints, bool AMalus,
                       TypeGenreEntiteABlacklister AGenre, bool AMettreAJourDate, const std::string& AEvenement,
                       const std::string& ARaison);
  void AppliquerSelonMode(const TypeAdresseIP& AIP, const std::string& AIdentifiantMachine, uint32_t APoints, bool AMalus,
                          TypeGenreEntiteABlacklister AGenre, const std::string& AEvenement, const std::string& ARaison);
  // The oldest record goes; unless forced only when older than the permanence.
  void SupprimerEnregistrementPlusAncien(bool AForcer);
  void SupprimerEnregistrement(uint32_t ANumero, const std::string& ALibelle);
  // The points of a removed workstation are taken back from its address.
  void RetirerPointsDeLIP(const TypeIPPosteConnecte& AMachine, uint32_t APoints, bool AMettreAJourDate,
                          const std::string& AEvenement, const std::string& ARaison);
  void SignalerEvenementSecurite(const TypeIPPosteConnecte& AEnregistrement, const std::string& AEvenement,
                                 const std::string& ARaison);
  bool TraceActive() const;
  void TracerPoints(const TypeIPPosteConnecte& AEnregistrement, const std::string& AEvenement, bool AMalus, int64_t APoints);
  void TracerSuppression(const TypeIPPosteConnecte& AEnregistrement, const std::string& ALibelle);

  bool FModeBlackListageMachine = true;
  bool FModePasDeBlacklistage = false;
  bool FGererParInterdiction = true;
  bool FFiltrageDesApplications = false;
  TypeParametresSecuriteClientServeur FServeursFiltrables;
  TypeParametresSecuriteClientServeur FClientsFiltrables;
  TRef<ICustomJournal> FJournalBlackListage;
  int32_t FLimiteNombreEnregistrementBlackList = 500;
  std::array<uint32_t, 2> FLimiteBlackListage{0, 0};
  std::array<uint32_t, 2> FValeurSortieBlacklistage{0, 0};
  std::array<int64_t, 2> FDelaiSortieBlackList{120'000, 60'000};
  int64_t FDelaiDePermanenceDansLaBlackListe = 600'000;
  bool FDesactiverLaBlackListe = false;
  std::string FSeparateurPourAffichage = ";";
  uint32_t FNombreColonnePourAffichageBlackListIP = 5;
  uint32_t FNombreColonnePourAffichageBlackListMachine = 5;
  std::unique_ptr<TXiBlackListageCSEvenement, TLibererObjet> FTableBlackListageCSEvenement;
  std::unique_ptr<TXiAdresseIPGenre, TLibererObjet> FTableAdresseIPGenre;
  std::unique_ptr<TXiIPPosteConnecte, TLibererObjet> FTableBlackListageCSIP;
  TypeParametreInterdictionApplication FInterdictionApplication;
  TypeListeIPBlackListage FListeIPBlackListage;
  THorloge FHorloge;
  // The records by key, beside the table's own index: a read's check is a hash lookup.
  std::unordered_map<std::string, uint32_t> FNumeros;
  std::string FCle;
  uint64_t FGenerationRegles = 1;
};

}  // namespace qv
