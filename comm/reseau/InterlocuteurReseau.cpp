#include "comm/reseau/InterlocuteurReseau.h"

#include <algorithm>
#include <utility>

#include "core/base/ServicesApplication.h"
#include "core/crypto/ParametresCles.h"

namespace qv {

namespace {

// What the multicast of network orders holds in place of an intermediary: a reference that
// the intermediary clears when it detaches.
class TDelegueIntermediaireReseau : public TAvecInterfaces<TObjetInterfacable, IIntermediaireReseau> {
public:
  explicit TDelegueIntermediaireReseau(TRef<IReferenceIndirecte<TIntermediaireReseau>> AReference)
      : TAvecInterfaces(true), FReference(std::move(AReference)) {}
  void TraiterOrdreReseau(int32_t AIdentConnexion, const TGUID& AIdSource, const TGUID& AIdCible, int32_t AIdEchange,
                          int32_t AAutorisations, const TypeOctets& ADonnees, bool& ATraite) override {
    TIntermediaireReseau* L = FReference->GetReference();
    if (!L) return;
    const TRef<IInterface> LGarde(L->EnInterface());
    L->TraiterOrdreReseau(AIdentConnexion, AIdSource, AIdCible, AIdEchange, AAutorisations, ADonnees, ATraite);
  }
  void TesterIdentAttribue(int32_t AIdentConnexion, bool& AAttribue) override {
    const TIntermediaireReseau* L = FReference->GetReference();
    if (L && L->IdentConnexion() == AIdentConnexion) AAttribue = true;
  }

private:
  TRef<IReferenceIndirecte<TIntermediaireReseau>> FReference;
};

using TSurDeconnexion = TEvenementDeconnexionServeur;

}  // namespace

// ---- The intermediary

TIntermediaireReseau::TIntermediaireReseau(TInterlocuteurReseau* AInterlocuteur, TRef<IConnecteurReseau> AConnecteur, int32_t AIdentConnexion,
                                           std::string ADescription)
    : TAvecInterfaces(false),
      FInterlocuteur(AInterlocuteur),
      FConnecteur(std::move(AConnecteur)),
      FIdentConnexion(AIdentConnexion),
      FDescription(std::move(ADescription)),
      FChiffreurFixe(CreerChiffreurCanalParDefaut()),
      FReference(TReferenceIndirecte<TIntermediaireReseau>::Creer(this)) {
  FDelegue = TRef<IIntermediaireReseau>(Creer<TDelegueIntermediaireReseau>(FReference));
  TGestionnaireInvocateursMultiples& G = FConnecteur->GetGestionnaireEvenements();
  G.GetInvocateur<IIntermediaireReseau>()->Abonner(FDelegue);
  FConnecteur->GetCommuniquant()->InscrireIntermediaire(FIdentConnexion, FDelegue);
  G.GetInvocateur<TSurDeconnexion>()->Abonner(TSurDeconnexion{TSurDeconnexion::De<&TIntermediaireReseau::SurDeconnexionServeur>(this)});
  FInterlocuteur->FIntermediaires.push_back(this);
}

TIntermediaireReseau::~TIntermediaireReseau() {
  if (!Attache()) return;
  try {
    FConnecteur->DeconnecterDeForce(FIdentConnexion, IFC_SurDestructionConnecteur, std::string());
  } catch (const std::exception&) {
  }
  Detacher();
}

void TIntermediaireReseau::Detacher() {
  if (!Attache()) return;
  const int32_t LIdent = FIdentConnexion;
  FIdentConnexion = 0;
  TGestionnaireInvocateursMultiples& G = FConnecteur->GetGestionnaireEvenements();
  G.GetInvocateur<IIntermediaireReseau>()->Desabonner(FDelegue);
  FConnecteur->GetCommuniquant()->RetirerIntermediaire(LIdent, FDelegue.Get());
  FReference->SetReference(nullptr);
  FDelegue = nullptr;
  G.GetInvocateur<TSurDeconnexion>()->Desabonner(TSurDeconnexion{TSurDeconnexion::De<&TIntermediaireReseau::SurDeconnexionServeur>(this)});
  FConnecteur = nullptr;
  if (TInterlocuteurReseau* LInterlocuteur = std::exchange(FInterlocuteur, nullptr)) {
    std::erase(LInterlocuteur->FIntermediaires, this);
    // Held while its routes through this intermediary go.
    const TRef<IInterface> LGarde(EnInterface());
    LInterlocuteur->RetirerInterlocuteursConnectes(LInterlocuteur->InterlocuteursConnectes(nullptr, false), this);
    LibererDesQuePossible();
    return;
  }
  LibererDesQuePossible();
}

void TIntermediaireReseau::SurDeconnexionServeur(const std::string& ANomCanal) {
  if (ANomCanal == FDescription) Detacher();
}

void TIntermediaireReseau::TerminerCommunication() {
  if (FConnecteur) FConnecteur->DeconnecterDeForce(FIdentConnexion, IFC_SurDemandeFermeture, std::string());
}

TypeOctets TIntermediaireReseau::Chiffrer(uint32_t AAutorisations, const TypeOctets& ADonnees) {
  return ChiffrerMessageCanal(AAutorisations, *FChiffreurFixe, FChiffreurCanal.Get(), ADonnees);
}

TypeOctets TIntermediaireReseau::Dechiffrer(uint32_t AAutorisations, const TypeOctets& ADonnees) {
  return DechiffrerMessageCanal(AAutorisations, *FChiffreurFixe, FChiffreurCanal.Get(), ADonnees);
}

void TIntermediaireReseau::RecevoirDonnees(IIntermediaire*, const TGUID& AIdSource, const TGUID& AIdCible, uint32_t AIdEchange,
                                           int32_t AAutorisations, const TypeOctets& ADonnees) {
  const auto A = static_cast<uint32_t>(AAutorisations);
  if (!Attache()) {
    if ((A & AUT_DeclDeconnexion) != 0) return;
    throw Exception(KMessageCanalFerme);
  }
  const TRef<IInterface> LGarde(EnInterface());
  if ((A & AUT_Retour) != 0) {
    // The messages already waiting run first, as a pass of the main loop would.
    TServicesApplication::Invoquer(dsiBouclePrincApp);
    if (!FInterlocuteur) throw Exception(KMessageCanalFerme);
    FInterlocuteur->RecevoirDonnees(this, AIdCible, AIdSource, AIdEchange, static_cast<int32_t>(A & ~AUT_Retour), ADonnees);
    return;
  }
  const TypeOctets LChiffre = Chiffrer(A, ADonnees);
  const TRef<IConnecteurReseau> LConnecteur = FConnecteur;
  LConnecteur->EnvoyerMessage(FIdentConnexion, AIdSource, AIdCible, AIdEchange, AAutorisations, LChiffre);
  if (!Attache() && (A & AUT_DeclDeconnexion) == 0) throw Exception(KMessageCanalFerme);
}

void TIntermediaireReseau::TraiterOrdreReseau(int32_t AIdentConnexion, const TGUID& AIdSource, const TGUID& AIdCible, int32_t AIdEchange,
                                              int32_t AAutorisations, const TypeOctets& ADonnees, bool& ATraite) {
  if (!Attache() || AIdentConnexion != FIdentConnexion) return;
  const TRef<IInterface> LGarde(EnInterface());
  LibererDesQuePossible();
  ATraite = true;
  try {
    const TypeOctets LClair = Dechiffrer(static_cast<uint32_t>(AAutorisations), ADonnees);
    const TRef<IInterface> LGardeInterlocuteur(FInterlocuteur->EnInterface());
    FInterlocuteur->RecevoirDonnees(this, AIdSource, AIdCible, static_cast<uint32_t>(AIdEchange), AAutorisations, LClair);
  } catch (const std::exception& E) {
    if (!Attache()) return;
    TypeInformationsFermetureCanal LInformations = 0;
    if (dynamic_cast<const EExceptionMauvaisFormatInfoRoutage*>(&E))
      LInformations = IFC_ErreurFormatRoutes;
    else if (dynamic_cast<const ERoutageImpossible*>(&E))
      LInformations = IFC_RoutageImpossible;
    const TRef<IConnecteurReseau> LConnecteur = FConnecteur;
    try {
      LConnecteur->DeconnecterDeForce(FIdentConnexion, LInformations, E.what());
    } catch (const std::exception&) {
    }
    Detacher();
  }
}

// ---- The network interlocutor

TInterlocuteurReseau::TInterlocuteurReseau(int32_t AFonctions, TRef<IConnecteurReseau> AConnecteur,
                                           std::shared_ptr<const TDocumentXml> AInfoProtection, bool AIsolation, const TGUID& AIdIsolation)
    : TInterlocuteur(AFonctions, TRef<IInterface>(AConnecteur.Get()), std::move(AInfoProtection), AIsolation, AIdIsolation),
      FConnecteurReseau(std::move(AConnecteur)) {
  FConnecteurReseau->GetGestionnaireEvenements().GetInvocateur<TEvenementIdentConnexionAttribueEtPropage>()->Abonner(
      TEvenementIdentConnexionAttribueEtPropage{
          TEvenementIdentConnexionAttribueEtPropage::De<&TInterlocuteurReseau::SurIdentConnexionAttribuee>(this)});
}

TInterlocuteurReseau::~TInterlocuteurReseau() {
  FConnecteurReseau->GetGestionnaireEvenements().GetInvocateur<TEvenementIdentConnexionAttribueEtPropage>()->Desabonner(
      TEvenementIdentConnexionAttribueEtPropage{
          TEvenementIdentConnexionAttribueEtPropage::De<&TInterlocuteurReseau::SurIdentConnexionAttribuee>(this)});
  // Their connections stay open; they stop carrying for an interlocutor that is gone.
  while (!FIntermediaires.empty()) FIntermediaires.back()->Detacher();
}

void TInterlocuteurReseau::SurIdentConnexionAttribuee(int32_t AIdentConnexion, const std::string& AInfoConnexion) {
  bool LAttribue = false;
  FConnecteurReseau->GetGestionnaireEvenements().Invocateur<IIntermediaireReseau>()->TesterIdentAttribue(AIdentConnexion, LAttribue);
  if (LAttribue) return;
  const TRef<IInterface> LGarde(EnInterface());
  try {
    auto* L = Creer<TIntermediaireReseau>(this, FConnecteurReseau, AIdentConnexion, AInfoConnexion);
    const TRef<IIntermediaire> LGardeIntermediaire(L);
    DeclarerConnexion(L);
  } catch (const std::exception& E) {
    FConnecteurReseau->DeconnecterDeForce(AIdentConnexion, 0, E.what());
  }
}

}  // namespace qv
