#include "comm/transfert/GestionnaireTransfertFluxServeur.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>

#include "comm/transfert/FluxZlib.h"
#include "core/base/BaseDeTemps.h"
#include "core/base/FluxFichier.h"
#include "core/base/Formater.h"
#include "core/base/OptionsLibrairies.h"
#include "core/base/Path.h"
#include "model/domains/Calendrier.h"

namespace qv {

namespace {

constexpr char KSource[] = "TGestionnaireTransfertFluxServeur";
constexpr double KVingtMinutes = 20.0 / (24 * 60);
// zlib's fastest level: a large base is produced while its client waits, and any level
// inflates the same.
constexpr int KNiveauCompressionFlux = 1;

int64_t TaillePaquetMax() { return GOptionsLibrairies.GestionTransfertFlux.TaillePaquetMax; }

// Whole hours between two date-times, counted on whole milliseconds so that six hours of
// date arithmetic do not fall a hair short.
int64_t HeuresEntieres(TDateTime A, TDateTime B) { return std::llround(std::fabs(A - B) * 86'400'000.0) / 3'600'000; }

// An object read from a client or made by a manager, from now on freed by its holder only.
TInfosFluxDetenues Detenir(TInfosFlux* AInfos) {
  if (AInfos) AInfos->ConfierAuDetenteur();
  return TInfosFluxDetenues(AInfos);
}

}  // namespace

std::string FormaterDateHeureTransfert(TDateTime ADate) {
  const int64_t LSecondes = std::llround(ADate * 86400.0);
  const int64_t LJour = LSecondes >= 0 ? LSecondes / 86400 : -((-LSecondes + 86399) / 86400);
  const int64_t S = LSecondes - LJour * 86400;
  return FormaterDate(static_cast<TDateTime>(LJour), "dd/mm/yyyy") + Formater(" %.2d:%.2d:%.2d", {S / 3600, S / 60 % 60, S % 60});
}

// ---- Transfers

class TGestionnaireTransfertFluxServeur::TTransfert {
public:
  TTransfert(TypeTraitementFlux ATraitement, const TGUID& AIdInterlocuteur, TRef<IGestionFlux> AGestionFlux)
      : FTraitement(ATraitement), FIdInterlocuteur(AIdInterlocuteur), FGestionFlux(std::move(AGestionFlux)), FDateCreation(Maintenant()) {}
  virtual ~TTransfert() {
    FFlux.reset();
    if (!FNomFichierTemporaire.empty()) ::unlink(FNomFichierTemporaire.c_str());
  }

  virtual void Produire() { FDebutTransfert = static_cast<int64_t>(TickCountCourant()); }
  virtual void Exploiter() {
    FGestionFlux->FinTransfert(FIdInterlocuteur, FInfosProductionFlux.get(), FInfosFluxProduit.get(), FInfosFluxExploite.get(),
                               static_cast<int64_t>(TickCountCourant()) - FDebutTransfert, FNbOctetsTansferes);
  }

  TypeTraitementFlux FTraitement;
  TGUID FIdInterlocuteur;
  std::unique_ptr<TFlux, TLibererObjet> FFlux;
  std::string FNomFichierTemporaire;
  TInfosFluxDetenues FInfosProductionFlux;
  TInfosFluxDetenues FInfosFluxProduit;
  TInfosFluxDetenues FInfosFluxExploite;
  TRef<IGestionFlux> FGestionFlux;
  bool FTransfertComplet = false;
  TDateTime FDateCreation;
  int64_t FDebutTransfert = 0;
  int64_t FNbOctetsTansferes = 0;
  // What a client may write: the size it announced for its upload; nothing for a download.
  int64_t FTailleAnnoncee = 0;
};

namespace {

class TEnvoi final : public TGestionnaireTransfertFluxServeur::TTransfert {
public:
  TEnvoi(const TGUID& AIdInterlocuteur, TRef<IGestionFlux> AGestionFlux, TInfosFluxDetenues AInfos)
      : TTransfert(TF_Production, AIdInterlocuteur, std::move(AGestionFlux)) {
    FInfosProductionFlux = std::move(AInfos);
  }
  void Produire() override {
    TInfosFlux* LProduit = nullptr;
    if (FInfosProductionFlux->FFluxBrut) {
      FGestionFlux->Produire(*FInfosProductionFlux, *FFlux, LProduit);
    } else {
      TFluxCompressionZlib LCompression(*FFlux, KNiveauCompressionFlux);
      FGestionFlux->Produire(*FInfosProductionFlux, LCompression, LProduit);
      LCompression.Terminer();
    }
    FInfosFluxProduit = Detenir(LProduit);
    FGestionFlux->ApresProduction(FIdInterlocuteur, *FInfosProductionFlux);
    TTransfert::Produire();
  }
};

class TReception final : public TGestionnaireTransfertFluxServeur::TTransfert {
public:
  TReception(const TGUID& AIdInterlocuteur, TRef<IGestionFlux> AGestionFlux, TInfosFluxDetenues AInfos, int64_t ATaille)
      : TTransfert(TF_Exploitation, AIdInterlocuteur, std::move(AGestionFlux)) {
    FInfosFluxProduit = std::move(AInfos);
    FTailleAnnoncee = ATaille;
  }
  void Exploiter() override {
    TTransfert::Exploiter();
    if (!FInfosFluxProduit) return;
    FFlux->SetPosition(0);
    if (FInfosFluxProduit->FFluxBrut) {
      FInfosFluxExploite = Detenir(FGestionFlux->Exploiter(*FInfosFluxProduit, *FFlux));
    } else {
      TFluxDecompressionZlib LDecompression(*FFlux);
      FInfosFluxExploite = Detenir(FGestionFlux->Exploiter(*FInfosFluxProduit, LDecompression));
    }
    FGestionFlux->ApresExploitation(*FInfosFluxProduit);
  }
};

}  // namespace

// ---- Departures and purge

class TGestionnaireTransfertFluxServeur::TAbonneDeconnexions final : public TAvecInterfaces<TObjetInterfacable, IAbonneDeconnexions> {
public:
  explicit TAbonneDeconnexions(TGestionnaireTransfertFluxServeur* AGestionnaire) : TAvecInterfaces(true), FGestionnaire(AGestionnaire) {}
  void SurSuppressionIdentifiantImageClient(const TGUID& AIdInterlocuteur, const TRef<IInterlocuteur>&) override {
    if (FGestionnaire) FGestionnaire->TerminerTransfertsDe(AIdInterlocuteur);
  }
  void SurSuppressionIdentifiantImageServeur(const TGUID&) override {}
  TGestionnaireTransfertFluxServeur* FGestionnaire;  // not held; cleared when it goes
};

class TGestionnaireTransfertFluxServeur::TTacheSuppressionTransfertDeConnexionsObsoletes final : public TTachePlanifiee {
public:
  explicit TTacheSuppressionTransfertDeConnexionsObsoletes(TGestionnaireTransfertFluxServeur* AGestionnaire) : FGestionnaire(AGestionnaire) {}
  TGestionnaireTransfertFluxServeur* FGestionnaire;  // not held; cleared when it goes

protected:
  void Executer() override {
    if (FGestionnaire) FGestionnaire->SupprimerTransfertsObsoletes();
  }
};

// ---- The manager

TGestionnaireTransfertFluxServeur::TGestionnaireTransfertFluxServeur(
    TRef<IInterlocuteur> AInterlocuteur, TRef<IGestionDeconnexions> AGestionDeconnexions, TRef<IJournalException> AJournal,
    TRef<IPersistanceParametresApplicatif> AStatistiques, TRef<IFournisseurFichierTemporaireApplicatif> AFournisseurFichierTemporaire,
    TRef<IGestionnaireRepertoire> AGestionnaireRepertoire)
    : TAvecInterfaces(true),
      FInterlocuteur(std::move(AInterlocuteur)),
      FGestionDeconnexions(std::move(AGestionDeconnexions)),
      FJournal(std::move(AJournal)),
      FStatistiques(std::move(AStatistiques)),
      FFournisseurFichierTemporaire(std::move(AFournisseurFichierTemporaire)),
      FGestionnaireRepertoire(std::move(AGestionnaireRepertoire)) {
  FAbonneDeconnexions = InterfaceDe<IAbonneDeconnexions>(Creer<TAbonneDeconnexions>(this));
  if (FGestionDeconnexions) FGestionDeconnexions->GetInvocateurAbonnes()->Abonner(FAbonneDeconnexions);
  auto* LTache = Creer<TTacheSuppressionTransfertDeConnexionsObsoletes>(this);
  FTacheSuppression = InterfaceDe<ITachePlanifieeMin>(LTache);
  LTache->SetDateReference(Maintenant());
  LTache->SetPeriode(KVingtMinutes);
  LTache->SetActive(true);
  TSingletonTachesPlanifiees::Ajouter(FTacheSuppression.Get(), dsiIdle);
}

TGestionnaireTransfertFluxServeur::~TGestionnaireTransfertFluxServeur() {
  auto* LTache = static_cast<TTacheSuppressionTransfertDeConnexionsObsoletes*>(static_cast<TTachePlanifiee*>(FTacheSuppression.Get()));
  LTache->FGestionnaire = nullptr;
  LTache->SetActive(false);
  TSingletonTachesPlanifiees::Enlever(FTacheSuppression.Get(), dsiIdle);
  static_cast<TAbonneDeconnexions*>(FAbonneDeconnexions.Get())->FGestionnaire = nullptr;
  if (FGestionDeconnexions) FGestionDeconnexions->GetInvocateurAbonnes()->Desabonner(FAbonneDeconnexions);
  try {
    ViderGestionsFlux();
  } catch (const std::exception& E) {
    if (FJournal) FJournal->JournaliserException(E, "TGestionnaireTransfertFluxServeur.Destroy");
  }
  while (!FTransferts.empty()) Terminer(FTransferts.begin()->first, false);
}

TRef<IGestionFlux> TGestionnaireTransfertFluxServeur::ChoisirGestionFlux(TInfosFlux& AInfosFlux, TypeTraitementFlux ATraitement) {
  for (const TRef<IGestionFlux>& L : FGestionsFlux)
    if (L->EstConcernePar(AInfosFlux, ATraitement)) return L;
  throw Exception("GestionFlux non trouvé");
}

void TGestionnaireTransfertFluxServeur::CreerFlux(TTransfert& ATransfert, int64_t ATailleIndicative) {
  std::string LExtension;
  if (!ATransfert.FGestionFlux->UtiliserFichierTemporaire(ATailleIndicative, LExtension)) {
    auto* LMemoire = Creer<TFluxMemoire>();
    ATransfert.FFlux.reset(LMemoire);
    // What a client announces reserves memory only up to the packet cap; the rest grows
    // with the bytes that really come.
    if (ATailleIndicative > 0) LMemoire->AjusterCapacite(std::min(ATailleIndicative, TaillePaquetMax()));
    return;
  }
  if (LExtension.empty()) LExtension = ".bin";
  const std::string LDossier = RepertoireDuGestionnaire(FGestionnaireRepertoire.Get(), KCleRepertoireTravailGrosFichier);
  std::string LNom;
  if (!LDossier.empty())
    LNom = TPath::Make(LDossier, TGUID::Nouveau().EnChaine() + LExtension, false);
  else if (FFournisseurFichierTemporaire)
    LNom = FFournisseurFichierTemporaire->NomFichierTemporaire(LExtension);
  else
    LNom = TPath::Make(TPath::RepertoireTemporaire(), TGUID::Nouveau().EnChaine() + LExtension, false);
  // A new file that only this account reads: it holds a client's base or archive.
  const int LDescripteur = ::open(LNom.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (LDescripteur < 0)
    throw EFOpenError(Formater("Impossible d'ouvrir le fichier %s : %s", {LNom, std::string(std::strerror(errno))}));
  ATransfert.FNomFichierTemporaire = LNom;
  ATransfert.FFlux.reset(Creer<TFluxFichier>(LDescripteur, LNom));
}

uint32_t TGestionnaireTransfertFluxServeur::Enregistrer(std::unique_ptr<TTransfert> ATransfert) {
  const uint32_t LNumero = ++FDernierNumero;
  ATransfert->FFlux->SetPosition(0);
  FTransferts[LNumero] = std::move(ATransfert);
  return LNumero;
}

uint32_t TGestionnaireTransfertFluxServeur::PreparerEnvoi(const TGUID& AIdInterlocuteur, TInfosFlux* AInfosFlux, int64_t& ATaille,
                                                          TInfosFlux*& AInfosFluxProduit) {
  TInfosFluxDetenues LInfos = Detenir(AInfosFlux);
  if (!LInfos) throw Exception("GestionFlux non trouvé");
  TRef<IGestionFlux> LGestion = ChoisirGestionFlux(*LInfos, TF_Production);
  auto LEnvoi = std::make_unique<TEnvoi>(AIdInterlocuteur, std::move(LGestion), std::move(LInfos));
  CreerFlux(*LEnvoi, 0);
  if (FGestionDeconnexions) FGestionDeconnexions->DemarrerSurveillanceClient(AIdInterlocuteur, FInterlocuteur, "PreparerEnvoi");
  try {
    LEnvoi->Produire();
  } catch (...) {
    if (FGestionDeconnexions && FInterlocuteur)
      FGestionDeconnexions->ArreterSurveillanceClient(AIdInterlocuteur, FInterlocuteur->GetIdentifiant(), KSource);
    throw;
  }
  TTransfert* L = LEnvoi.get();
  const uint32_t LNumero = Enregistrer(std::move(LEnvoi));
  ATaille = L->FFlux->Taille();
  AInfosFluxProduit = L->FInfosFluxProduit.get();
  return LNumero;
}

uint32_t TGestionnaireTransfertFluxServeur::PreparerReception(const TGUID& AIdInterlocuteur, TInfosFlux* AInfosFlux, int64_t ATaille) {
  TInfosFluxDetenues LInfos = Detenir(AInfosFlux);
  if (ATaille < 0) throw EArgumentInvalide("Taille de flux invalide");
  if (!LInfos) throw Exception("GestionFlux non trouvé");
  TRef<IGestionFlux> LGestion = ChoisirGestionFlux(*LInfos, TF_Exploitation);
  auto LReception = std::make_unique<TReception>(AIdInterlocuteur, std::move(LGestion), std::move(LInfos), ATaille);
  CreerFlux(*LReception, ATaille);
  if (FGestionDeconnexions) FGestionDeconnexions->DemarrerSurveillanceClient(AIdInterlocuteur, FInterlocuteur, "PreparerReception");
  LReception->Produire();
  return Enregistrer(std::move(LReception));
}

TGestionnaireTransfertFluxServeur::TTransfert* TGestionnaireTransfertFluxServeur::TransfertDe(const TGUID& AIdInterlocuteur, uint32_t ANumero) {
  const auto LTrouve = FTransferts.find(ANumero);
  if (LTrouve == FTransferts.end() || !(LTrouve->second->FIdInterlocuteur == AIdInterlocuteur)) return nullptr;
  return LTrouve->second.get();
}

bool TGestionnaireTransfertFluxServeur::LireFlux(const TGUID& AIdInterlocuteur, uint32_t ANumero, int64_t APosition, int64_t ACompte,
                                                 TypeOctets& ATampon) {
  TTransfert* L = TransfertDe(AIdInterlocuteur, ANumero);
  if (!L || APosition < 0 || ACompte < 0 || ACompte > TaillePaquetMax()) {
    ATampon.clear();
    return false;
  }
  L->FFlux->SetPosition(APosition);
  L->FNbOctetsTansferes += ACompte;
  ATampon.resize(static_cast<size_t>(ACompte));
  ATampon.resize(static_cast<size_t>(L->FFlux->Lire(ATampon.data(), ACompte)));
  return true;
}

bool TGestionnaireTransfertFluxServeur::EcrireFlux(const TGUID& AIdInterlocuteur, uint32_t ANumero, int64_t APosition, int64_t ACompte,
                                                   std::span<const uint8_t> ATampon) {
  TTransfert* L = TransfertDe(AIdInterlocuteur, ANumero);
  if (!L || APosition < 0 || ACompte < 0 || ACompte > TaillePaquetMax() || ACompte > static_cast<int64_t>(ATampon.size()) ||
      APosition > L->FTailleAnnoncee - ACompte)
    return false;
  L->FFlux->SetPosition(APosition);
  L->FNbOctetsTansferes += ACompte;
  L->FFlux->Ecrire(ATampon.data(), ACompte);
  return true;
}

TInfosFluxDetenues TGestionnaireTransfertFluxServeur::TerminerTransfert(const TGUID& AIdInterlocuteur, uint32_t ANumero, bool ASucces) {
  if (!TransfertDe(AIdInterlocuteur, ANumero)) return nullptr;
  return Terminer(ANumero, ASucces);
}

// The transfer leaves the list first and is freed, its file with it, whatever its use raises.
TInfosFluxDetenues TGestionnaireTransfertFluxServeur::Terminer(uint32_t ANumero, bool ASucces) {
  auto LNoeud = FTransferts.extract(ANumero);
  if (LNoeud.empty()) return nullptr;
  const std::unique_ptr<TTransfert> L = std::move(LNoeud.mapped());
  struct TFinSurveillance {
    TGestionnaireTransfertFluxServeur& G;
    const TGUID& IdClient;
    ~TFinSurveillance() {
      if (G.FGestionDeconnexions && G.FInterlocuteur)
        G.FGestionDeconnexions->ArreterSurveillanceClient(IdClient, G.FInterlocuteur->GetIdentifiant(), KSource);
    }
  } LFin{*this, L->FIdInterlocuteur};
  L->FTransfertComplet = ASucces;
  if (!ASucces) return nullptr;
  L->Exploiter();
  return std::move(L->FInfosFluxExploite);
}

void TGestionnaireTransfertFluxServeur::TerminerTransfertsDe(const TGUID& AIdInterlocuteur) {
  std::vector<uint32_t> LNumeros;
  for (const auto& [N, L] : FTransferts)
    if (L->FIdInterlocuteur == AIdInterlocuteur) LNumeros.push_back(N);
  for (const uint32_t N : LNumeros) Terminer(N, false);
}

void TGestionnaireTransfertFluxServeur::SupprimerTransfertsObsoletes() {
  const TDateTime LMaintenant = Maintenant();
  std::string LLignes;
  std::vector<uint32_t> LNumeros;
  for (const auto& [N, L] : FTransferts) {
    if (HeuresEntieres(LMaintenant, L->FDateCreation) <= 5) continue;
    LNumeros.push_back(N);
    LLignes += "\r\n" + Formater("IdInterlocuteur = %s - Infos Transferts (%s - %s - %s - %d sur %d",
                                 {L->FIdInterlocuteur.EnChaine(), L->FTraitement == TF_Production ? "Production" : "Exploitation",
                                  FormaterDateHeureTransfert(L->FDateCreation), L->FGestionFlux->NomGestionnaire(),
                                  L->FFlux->Position(), L->FFlux->Taille()});
  }
  for (const uint32_t N : LNumeros) Terminer(N, false);
  if (!LLignes.empty() && FJournal)
    FJournal->Journaliser(KSource, "Suppressions des transferts de flux avec des clients déconnectés :" + LLignes);
}

// ---- Managers and statistics

void TGestionnaireTransfertFluxServeur::AjouterGestionFlux(const TRef<IGestionFlux>& AGestionFlux) {
  if (!AGestionFlux) return;
  FGestionsFlux.push_back(AGestionFlux);
  const TRef<IStatistiquesFlux> LStatistiques = Interroger<IStatistiquesFlux>(AGestionFlux);
  if (!FStatistiques || !LStatistiques) return;
  std::optional<TElementXml> LNoeud;
  bool LModele = false;
  int32_t LVersion = 0;
  if (!FStatistiques->AtteindreNoeud(KNoeudStatistiquesTransfertsFlux, LNoeud, LModele, LVersion) || !LNoeud) return;
  const std::string LNom = AGestionFlux->NomGestionnaire();
  for (const TElementXml& L : LNoeud->Elements())
    if (L.Nom() == LNom) return LStatistiques->ChargerStatistiques(L);
}

void TGestionnaireTransfertFluxServeur::RetirerGestionFlux(IGestionFlux* AGestionFlux) {
  std::erase_if(FGestionsFlux, [AGestionFlux](const TRef<IGestionFlux>& L) { return L.Get() == AGestionFlux; });
}

void TGestionnaireTransfertFluxServeur::ViderGestionsFlux() {
  const std::vector<TRef<IGestionFlux>> LGestions = std::exchange(FGestionsFlux, {});
  if (!FStatistiques) return;
  TElementXml LNoeud = FStatistiques->AjouterNoeud(KNoeudStatistiquesTransfertsFlux, 0, false);
  bool LEcrit = false;
  for (const TRef<IGestionFlux>& G : LGestions) {
    const TRef<IStatistiquesFlux> LStatistiques = Interroger<IStatistiquesFlux>(G);
    if (!LStatistiques) continue;
    const std::string LNom = G->NomGestionnaire();
    // One child per manager: a later save replaces the earlier one.
    for (TElementXml L : LNoeud.Elements())
      if (L.Nom() == LNom) L.Supprimer();
    LStatistiques->SauverStatistiques(LNoeud.AjouterElement(LNom));
    LEcrit = true;
  }
  if (LEcrit) FStatistiques->EcrireFichier();
}

void TGestionnaireTransfertFluxServeur::EcrireStatistiquesTransferts(TElementXml ANoeudParent) {
  TElementXml LNoeud = ANoeudParent.AjouterElement(KNoeudStatistiquesTransfertsFlux);
  for (const TRef<IGestionFlux>& G : FGestionsFlux)
    if (const TRef<IStatistiquesFlux> L = Interroger<IStatistiquesFlux>(G)) L->EcrireStatistiques(LNoeud.AjouterElement(G->NomGestionnaire()));
}

int32_t TGestionnaireTransfertFluxServeur::InfosTransferts(TDateTime ADateLimite, TypeTableauInfosTransferts& AInfos) {
  AInfos.clear();
  for (const auto& [N, L] : FTransferts)
    if (L->FDateCreation < ADateLimite)
      AInfos.push_back({L->FGestionFlux->NomGestionnaire(), L->FIdInterlocuteur.EnChaine(), L->FTraitement, L->FDateCreation,
                        L->FFlux->Taille(), L->FFlux->Position()});
  return static_cast<int32_t>(AInfos.size());
}

int64_t TGestionnaireTransfertFluxServeur::TailleTotaleTransferts() {
  int64_t LTotal = 0;
  for (const auto& [N, L] : FTransferts) LTotal += L->FFlux->Taille();
  return LTotal;
}

std::vector<std::string> TGestionnaireTransfertFluxServeur::FichiersTemporaires() const {
  std::vector<std::string> L;
  for (const auto& [N, T] : FTransferts)
    if (!T->FNomFichierTemporaire.empty()) L.push_back(T->FNomFichierTemporaire);
  return L;
}

}  // namespace qv
