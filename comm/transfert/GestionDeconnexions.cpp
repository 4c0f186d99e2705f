#include "comm/transfert/GestionDeconnexions.h"

#include <algorithm>

#include "core/base/Path.h"

namespace qv {

// The base of both watchers: the watched interlocutors in the order they were first watched.
// Made without automatic release: the manager frees it once it has left every interlocutor.
class TGestionDeconnexions::TAbonneInterlocuteurs : public TAvecInterfaces<TObjetInterfacable, IAbonneInterlocuteur> {
public:
  TAbonneInterlocuteurs(TRef<IInvocateurMultiple<IAbonneDeconnexions>> AInvocateur, TTraceSimple* ATrace)
      : TAvecInterfaces(false), FInvocateur(std::move(AInvocateur)), FTrace(ATrace) {}

  void DemarrerSurveillance(const TGUID& ASource, const TRef<IInterlocuteur>& AInterlocuteur, const std::string& AContexte);
  void ArreterSurveillance(const TGUID& ASource, const TGUID& AIdInterlocuteur, const std::string& AContexte);
  // Leaves every interlocutor still watched.
  void ArreterTout();
  const std::vector<std::pair<TGUID, TypeInfosSurveillance>>& Surveillances() const { return FSurveillances; }

  void SurConnexion(IInterlocuteur*) override {}
  void SurDeconnexion(IInterlocuteur*) override {}
  void SurVerificationContraintesApplicatives(const TGUID&) override {}
  void SurAjoutIdentifiantImage(const TGUID&) override {}
  void SurTrace(const std::string&) override {}
  void SurErreur(IInterlocuteur*, const std::string&) override {}
  void SurEnvoiNotification(IInterlocuteur*, const TGUID&, int32_t, bool&) override {}

protected:
  TRef<IAbonneDeconnexions> Abonnes() { return FInvocateur->Invocateur(); }

  TRef<IInvocateurMultiple<IAbonneDeconnexions>> FInvocateur;
  TTraceSimple* FTrace;
  std::vector<std::pair<TGUID, TypeInfosSurveillance>> FSurveillances;

private:
  auto Trouver(const TGUID& AIdInterlocuteur) {
    return std::find_if(FSurveillances.begin(), FSurveillances.end(), [&](const auto& L) { return L.first == AIdInterlocuteur; });
  }
};

void TGestionDeconnexions::TAbonneInterlocuteurs::DemarrerSurveillance(const TGUID& ASource, const TRef<IInterlocuteur>& AInterlocuteur,
                                                                       const std::string& AContexte) {
  if (!AInterlocuteur) return;
  const TGUID LId = AInterlocuteur->GetIdentifiant();
  FTrace->FormatterEtTracer("TGestionDeconnexions.TAbonneInterlocuteurs.DemarrerSurveillance (de \"%s\" sur l'interlocuteur \"%s\") %s",
                            {ASource.EnChaine(), LId.EnChaine(), AContexte}, 1);
  const auto LTrouve = Trouver(LId);
  if (LTrouve != FSurveillances.end()) {
    LTrouve->second.ListeIdsInterlocuteursSource.push_back(ASource);
    return;
  }
  FSurveillances.push_back({LId, {AInterlocuteur, {ASource}}});
  AInterlocuteur->Abonner(TRef<IAbonneInterlocuteur>(this));
}

void TGestionDeconnexions::TAbonneInterlocuteurs::ArreterSurveillance(const TGUID& ASource, const TGUID& AIdInterlocuteur,
                                                                      const std::string& AContexte) {
  FTrace->FormatterEtTracer("TGestionDeconnexions.TAbonneInterlocuteurs.ArreterSurveillance (de \"%s\" sur l'interlocuteur \"%s\") %s",
                            {ASource.EnChaine(), AIdInterlocuteur.EnChaine(), AContexte}, 1);
  const auto LTrouve = Trouver(AIdInterlocuteur);
  if (LTrouve == FSurveillances.end()) return;
  std::vector<TGUID>& LSources = LTrouve->second.ListeIdsInterlocuteursSource;
  const auto LSource = std::find(LSources.begin(), LSources.end(), ASource);
  if (LSource == LSources.end()) return;
  if (LSources.size() > 1) {
    LSources.erase(LSource);
    return;
  }
  const TRef<IInterlocuteur> LInterlocuteur = std::move(LTrouve->second.Interlocuteur);
  FSurveillances.erase(LTrouve);
  LInterlocuteur->Desabonner(this);
}

void TGestionDeconnexions::TAbonneInterlocuteurs::ArreterTout() {
  const std::vector<std::pair<TGUID, TypeInfosSurveillance>> LCopie = std::exchange(FSurveillances, {});
  for (const auto& [LId, LInfos] : LCopie) LInfos.Interlocuteur->Desabonner(this);
}

// Every identifier that a watched interlocutor loses is told, whoever it belonged to.
class TGestionDeconnexions::TAbonneInterlocuteurServeur final : public TAbonneInterlocuteurs {
public:
  using TAbonneInterlocuteurs::TAbonneInterlocuteurs;
  void SurSuppressionIdentifiantImage(const TGUID& AIdentifiant) override { Abonnes()->SurSuppressionIdentifiantImageServeur(AIdentifiant); }
};

// Only the watched clients are told, once per interlocutor that watches them. The watches
// stay: the subscriber stops them once it has dealt with the client.
class TGestionDeconnexions::TAbonneInterlocuteurClient final : public TAbonneInterlocuteurs {
public:
  using TAbonneInterlocuteurs::TAbonneInterlocuteurs;
  void SurSuppressionIdentifiantImage(const TGUID& AIdentifiant) override {
    std::vector<TRef<IInterlocuteur>> LConcernes;
    for (const auto& [LId, LInfos] : FSurveillances) {
      const std::vector<TGUID>& L = LInfos.ListeIdsInterlocuteursSource;
      if (std::find(L.begin(), L.end(), AIdentifiant) != L.end()) LConcernes.push_back(LInfos.Interlocuteur);
    }
    for (const TRef<IInterlocuteur>& L : LConcernes) Abonnes()->SurSuppressionIdentifiantImageClient(AIdentifiant, L);
  }
};

void TGestionDeconnexions::TLibererAbonne::operator()(TAbonneInterlocuteurs* A) const noexcept {
  A->ArreterTout();
  TObjet::Liberer(A);
}

TGestionDeconnexions::TGestionDeconnexions(const std::string& ADossierDonnees)
    : TAvecInterfaces(true),
      FInvocateur(TInvocateurMultiple::Creer<IAbonneDeconnexions>(geiPoursuivre)),
      FTrace(Creer<TTraceSimple>(KNomTraceDeconnexions, TPath::Make(TPath::Make(ADossierDonnees, "Debug", false), "Deconnexions.traces", false),
                                 true, 1, true)) {
  FAbonneClient.reset(Creer<TAbonneInterlocuteurClient>(FInvocateur, FTrace.get()));
  FAbonneServeur.reset(Creer<TAbonneInterlocuteurServeur>(FInvocateur, FTrace.get()));
}

TGestionDeconnexions::~TGestionDeconnexions() { Arreter(); }

void TGestionDeconnexions::DemarrerSurveillanceClient(const TGUID& AIdClient, const TRef<IInterlocuteur>& AInterlocuteur,
                                                      const std::string& AContexte) {
  if (FAbonneClient) FAbonneClient->DemarrerSurveillance(AIdClient, AInterlocuteur, AContexte);
}

void TGestionDeconnexions::ArreterSurveillanceClient(const TGUID& AIdClient, const TGUID& AIdInterlocuteur, const std::string& AContexte) {
  if (FAbonneClient) FAbonneClient->ArreterSurveillance(AIdClient, AIdInterlocuteur, AContexte);
}

void TGestionDeconnexions::DemarrerSurveillanceServeur(const TRef<IInterlocuteur>& AInterlocuteur, const std::string& AContexte) {
  if (FAbonneServeur) FAbonneServeur->DemarrerSurveillance(TGUID{}, AInterlocuteur, AContexte);
}

void TGestionDeconnexions::ArreterSurveillanceServeur(const TRef<IInterlocuteur>& AInterlocuteur, const std::string& AContexte) {
  if (FAbonneServeur && AInterlocuteur) FAbonneServeur->ArreterSurveillance(TGUID{}, AInterlocuteur->GetIdentifiant(), AContexte);
}

void TGestionDeconnexions::Arreter() {
  FAbonneClient.reset();
  FAbonneServeur.reset();
}

std::vector<std::pair<TGUID, TGestionDeconnexions::TypeInfosSurveillance>> TGestionDeconnexions::SurveillancesClient() const {
  return FAbonneClient ? FAbonneClient->Surveillances() : std::vector<std::pair<TGUID, TypeInfosSurveillance>>{};
}

std::vector<std::pair<TGUID, TGestionDeconnexions::TypeInfosSurveillance>> TGestionDeconnexions::SurveillancesServeur() const {
  return FAbonneServeur ? FAbonneServeur->Surveillances() : std::vector<std::pair<TGUID, TypeInfosSurveillance>>{};
}

}  // namespace qv
