#include "comm/canal/InterlocuteurServiceCommunication.h"

#include "comm/canal/TrameCanal.h"
#include "core/base/ServicesApplication.h"

namespace qv {

namespace {

// A message handed back through the communication thread.
class TPrmDiffusionServiceCommunication : public TAvecInterfaces<TObjetInterfacable, IPrmDiffusionServiceCommunication> {
public:
  TPrmDiffusionServiceCommunication(const TGUID& AIdSource, const TGUID& AIdCible, int32_t AIdEchange, int32_t AAutorisations,
                                    TypeOctets ADonnees)
      : TAvecInterfaces(true), FIdSource(AIdSource), FIdCible(AIdCible), FIdEchange(AIdEchange), FAutorisations(AAutorisations),
        FDonnees(std::move(ADonnees)) {}
  TGUID GetIdSource() override { return FIdSource; }
  TGUID GetIdCible() override { return FIdCible; }
  int32_t GetIdEchange() override { return FIdEchange; }
  int32_t GetAutorisations() override { return FAutorisations; }
  TypeOctets GetDonnees() override { return FDonnees; }
  void SetDonnees(TypeOctets ADonnees) override { FDonnees = std::move(ADonnees); }

private:
  TGUID FIdSource, FIdCible;
  int32_t FIdEchange, FAutorisations;
  TypeOctets FDonnees;
};

// What the service's invoker holds in place of an object that may go first: each event
// reaches the object, kept alive for the call, while its reference is set.
template <class T>
class TAbonneServiceCommunicationIndirect : public TAvecInterfaces<TObjetInterfacable, IAbonneServiceCommunication> {
public:
  explicit TAbonneServiceCommunicationIndirect(TRef<IReferenceIndirecte<T>> AReference)
      : TAvecInterfaces(true), FReference(std::move(AReference)) {}
  void TraiterFinInitialisation() override {}
  void TraiterArret(int32_t) override {}

protected:
  template <class F>
  void Transmettre(F&& AAppel) {
    T* L = FReference->GetReference();
    if (!L) return;
    const TRef<IInterface> LGarde(L->EnInterface());
    AAppel(*L);
  }

private:
  TRef<IReferenceIndirecte<T>> FReference;
};

class TAbonneServiceCommunicationPourIntermediaire final : public TAbonneServiceCommunicationIndirect<TIntermediaireServiceCommunication> {
public:
  using TAbonneServiceCommunicationIndirect::TAbonneServiceCommunicationIndirect;
  using T = TIntermediaireServiceCommunication;
  void TraiterOuvertureCanal(TypeCanal, const std::string&) override {}
  void TraiterFermetureCanal(TypeCanal ACanal) override {
    Transmettre([&](T& I) { I.TraiterFermetureCanal(ACanal); });
  }
  void TraiterReceptionDonnees(TypeCanal ACanal, TypeOctets& ADonnees) override {
    Transmettre([&](T& I) { I.TraiterReceptionDonnees(ACanal, ADonnees); });
  }
  void TraiterEnvoiDonnees(TypeCanal ACanal, int32_t AIdEchange) override {
    Transmettre([&](T& I) { I.TraiterEnvoiDonnees(ACanal, AIdEchange); });
  }
  void TraiterDiffusionParametre(TypeCanal ACanal, const TRef<IInterface>& AParametre) override {
    Transmettre([&](T& I) { I.TraiterDiffusionParametre(ACanal, AParametre); });
  }
  void TraiterTrace(const std::string&) override {}
  void TraiterErreur(TypeCanal ACanal, const std::string& AErreur) override {
    Transmettre([&](T& I) { I.TraiterErreur(ACanal, AErreur); });
  }
};

void SignalerErreurAbonnes(IInterlocuteur& AInterlocuteur, const std::string& AMessage) {
  for (const TRef<IAbonneInterlocuteur>& L : AInterlocuteur.GetAbonnes()) L->SurErreur(&AInterlocuteur, AMessage);
}

class TAbonneServiceCommunicationPourInterlocuteur final
    : public TAbonneServiceCommunicationIndirect<TInterlocuteurServiceCommunication> {
public:
  using TAbonneServiceCommunicationIndirect::TAbonneServiceCommunicationIndirect;
  using T = TInterlocuteurServiceCommunication;
  void TraiterOuvertureCanal(TypeCanal ACanal, const std::string& ANomCanal) override {
    Transmettre([&](T& I) { I.TraiterOuvertureCanal(ACanal, ANomCanal); });
  }
  void TraiterFermetureCanal(TypeCanal) override {}
  void TraiterReceptionDonnees(TypeCanal, TypeOctets&) override {}
  void TraiterEnvoiDonnees(TypeCanal, int32_t) override {}
  void TraiterDiffusionParametre(TypeCanal, const TRef<IInterface>&) override {}
  void TraiterTrace(const std::string& ATrace) override {
    Transmettre([&](T& I) {
      for (const TRef<IAbonneInterlocuteur>& L : I.GetAbonnes()) L->SurTrace(ATrace);
    });
  }
  void TraiterErreur(TypeCanal ACanal, const std::string& AErreur) override {
    if (ACanal != KCanalInvalide) return;
    Transmettre([&](T& I) { SignalerErreurAbonnes(I, AErreur); });
  }
};

}  // namespace

// ---- The connector

TConnecteurServiceCommunication::TConnecteurServiceCommunication(TRef<IPointDAttacheCanauxCommunication> APointDAttache,
                                                                 TRef<IAttente> AAttente,
                                                                 TRef<IFabriqueInvocateursInterlocuteurs> AFabriqueInvocateurs,
                                                                 int32_t AVersionProtocole)
    : TAvecInterfaces(true),
      FAttente(std::move(AAttente)),
      FFabriqueInvocateurs(std::move(AFabriqueInvocateurs)),
      FVersionProtocole(AVersionProtocole) {
  SetPointDAttache(std::move(APointDAttache));
}

TConnecteurServiceCommunication::~TConnecteurServiceCommunication() {
  try {
    SetPointDAttache(nullptr);
  } catch (const std::exception&) {
    // A stop that fails leaves nothing to undo.
  }
}

bool TConnecteurServiceCommunication::ObtenirInterface(const TGUID& AIID, void** AObj) {
  if (AIID != IConnecteurInterlocuteur::IID) return TAvecInterfaces::ObtenirInterface(AIID, AObj);
  IConnecteurInterlocuteur* L = static_cast<IConnecteurServiceCommunication*>(this);
  L->_AddRef();
  *AObj = L;
  return true;
}

void TConnecteurServiceCommunication::SetPointDAttache(TRef<IPointDAttacheCanauxCommunication> APointDAttache) {
  FPointDAttache = std::move(APointDAttache);
  if (const TRef<IServiceCommunication> LAncien = std::exchange(FService, nullptr)) {
    LAncien->SetActif(false);
    TServicesApplication::Enlever(LAncien.Get());
  }
  if (!FPointDAttache) return;
  FService = CreerServiceCommunication(FPointDAttache, FAttente, true);
  TServicesApplication::Ajouter(FService.Get(), dsiIdle, psiIndifferent, false);
}

IServiceCommunication& TConnecteurServiceCommunication::ServiceObligatoire() {
  if (!FService) throw Exception(KMessageCanalFerme);
  return *FService;
}

void TConnecteurServiceCommunication::Activer(bool AValeur) {
  if (FService) FService->SetActif(AValeur);
}

TRef<IInvocateurMultiple<IAbonneServiceCommunication>> TConnecteurServiceCommunication::GetInvocateur() {
  return ServiceObligatoire().GetInvocateur();
}

void TConnecteurServiceCommunication::Demarrer() { ServiceObligatoire().Demarrer(); }

void TConnecteurServiceCommunication::DemanderEnvoiDonnees(TypeCanal ACanal, TypeOctets& ADonnees, int32_t AIdEchange) {
  ServiceObligatoire().DemanderEnvoiDonnees(ACanal, ADonnees, AIdEchange);
}

void TConnecteurServiceCommunication::DemanderDiffusionParametre(TypeCanal ACanal, const TRef<IInterface>& AParametre) {
  ServiceObligatoire().DemanderDiffusionParametre(ACanal, AParametre);
}

void TConnecteurServiceCommunication::DemanderFermetureCanal(TypeCanal ACanal, const std::string& ARaison) {
  if (FService) FService->DemanderFermetureCanal(ACanal, ARaison);
}

// ---- The intermediary

TIntermediaireServiceCommunication::TIntermediaireServiceCommunication(TRef<IInterlocuteur> AInterlocuteur,
                                                                       TRef<IConnecteurServiceCommunication> AConnecteur, TypeCanal ACanal,
                                                                       std::string ANomCanal)
    : TAvecInterfaces(false),
      FInterlocuteur(std::move(AInterlocuteur)),
      FConnecteur(std::move(AConnecteur)),
      FCanal(ACanal),
      FNomCanal(std::move(ANomCanal)),
      FChiffreurFixe(CreerChiffreurCanalParDefaut()),
      FVersion(FConnecteur->GetVersionProtocole()) {
  if (FVersion == KVersionProtocoleCanalV3) {
    FIdInterlocuteurLocal = FInterlocuteur->GetIdentifiant();
    FIdDistantV3 = TGUID::Nouveau();
  }
  FReference = TReferenceIndirecte<TIntermediaireServiceCommunication>::Creer(this);
  FAbonne = TRef<IAbonneServiceCommunication>(Creer<TAbonneServiceCommunicationPourIntermediaire>(FReference));
  FConnecteur->GetInvocateur()->Abonner(FAbonne);
}

TIntermediaireServiceCommunication::~TIntermediaireServiceCommunication() {
  if (!Attache()) return;
  try {
    FConnecteur->DemanderFermetureCanal(FCanal, KMessageCanalFerme);
  } catch (const std::exception&) {
  }
  Detacher(true);
}

void TIntermediaireServiceCommunication::Detacher(bool AEnDestruction) {
  if (!Attache()) return;
  FCanal = KCanalInvalide;
  const TRef<IConnecteurServiceCommunication> LConnecteur = std::move(FConnecteur);
  try {
    LConnecteur->GetInvocateur()->Desabonner(FAbonne);
  } catch (const std::exception&) {
    // No service any more: nothing to unsubscribe from.
  }
  FReference->SetReference(nullptr);
  FAbonne = nullptr;
  const TRef<IInterlocuteur> LInterlocuteur = std::move(FInterlocuteur);
  TRef<IInterface> LGarde;
  if (!AEnDestruction) LGarde = TRef<IInterface>(EnInterface());
  try {
    LInterlocuteur->RetirerInterlocuteursConnectes(LInterlocuteur->InterlocuteursConnectes(nullptr, false), this);
  } catch (const std::exception&) {
    // The routes of a channel that is gone go whatever the other carriers answer.
  }
  if (!std::exchange(FEnAttentePremiereReception, false)) return;
  SignalerErreurAbonnes(*LInterlocuteur, KMessageConnexionRejetee);
  LibererDesQuePossible();
}

void TIntermediaireServiceCommunication::SignalerErreur(const std::string& AMessage) {
  if (FInterlocuteur) SignalerErreurAbonnes(*FInterlocuteur, AMessage);
}

TypeOctets TIntermediaireServiceCommunication::Chiffrer(uint32_t AAutorisations, const TypeOctets& AClair) {
  return ChiffrerMessageCanal(AAutorisations, *FChiffreurFixe, FChiffreurCanal.Get(), AClair);
}

TypeOctets TIntermediaireServiceCommunication::Dechiffrer(uint32_t AAutorisations, const TypeOctets& AChiffre) {
  return DechiffrerMessageCanal(AAutorisations, *FChiffreurFixe, FChiffreurCanal.Get(), AChiffre);
}

void TIntermediaireServiceCommunication::RecevoirDonnees(IIntermediaire*, const TGUID& AIdSource, const TGUID& AIdCible,
                                                         uint32_t AIdEchange, int32_t AAutorisations, const TypeOctets& ADonnees) {
  const auto A = static_cast<uint32_t>(AAutorisations);
  if (!Attache()) {
    if ((A & AUT_DeclDeconnexion) != 0) return;
    throw Exception(KMessageCanalFerme);
  }
  const TRef<IInterface> LGarde(EnInterface());
  if ((A & AUT_Retour) != 0) {
    // Comes back to the interlocutor behind the channel's pending events.
    const TRef<IInterface> LParametre(static_cast<IPrmDiffusionServiceCommunication*>(
        Creer<TPrmDiffusionServiceCommunication>(AIdCible, AIdSource, static_cast<int32_t>(AIdEchange), static_cast<int32_t>(A & ~AUT_Retour), ADonnees)));
    FConnecteur->DemanderDiffusionParametre(FCanal, LParametre);
    return;
  }
  Envoyer(AIdSource, AIdCible, AIdEchange, A, ADonnees);
}

void TIntermediaireServiceCommunication::Envoyer(const TGUID& AIdSource, const TGUID& AIdCible, uint32_t AIdEchange,
                                                 uint32_t AAutorisations, const TypeOctets& ADonnees) {
  const auto LAutorisations = static_cast<int32_t>(AAutorisations);
  TypeOctets LTrame;
  if (FVersion == KVersionProtocoleCanal) {
    LTrame = EcrireTrameCanal(FVersion, LAutorisations, static_cast<int32_t>(AIdEchange), 0,
                              Chiffrer(AAutorisations, CorpsCanal(ADonnees, AIdSource, AIdCible)));
  } else if (FVersion == KVersionProtocoleCanalV3) {
    TypeOctets LCorps;
    uint8_t LDirection = KDirectionRequeteV3;
    if ((AAutorisations & AUT_DeclConnexion) != 0) {
      RepondreDeclarationV3(AIdCible, AIdEchange, LAutorisations);
      return;
    }
    if ((AAutorisations & AUT_Requete) != 0) {
      LCorps = CorpsRequeteV3(ADonnees);
      FIdSourceDerniereRequete = AIdSource;
    } else if ((AAutorisations & AUT_Reponse) != 0) {
      LCorps = CorpsReponseV3(ADonnees);
      LDirection = KDirectionReponseV3;
    } else if ((AAutorisations & AUT_DeclDeconnexion) != 0) {
      return;
    } else {
      throw Exception(KMessageErreurInterne);
    }
    LTrame = EcrireTrameCanal(FVersion, LAutorisations, static_cast<int32_t>(AIdEchange), LDirection, Chiffrer(AAutorisations, LCorps));
  } else {
    throw Exception(KMessageErreurInterne);
  }
  FConnecteur->DemanderEnvoiDonnees(FCanal, LTrame, (AAutorisations & AUT_FinCommunication) != 0 ? -1 : static_cast<int32_t>(AIdEchange));
}

void TIntermediaireServiceCommunication::RepondreDeclarationV3(const TGUID& AIdCible, uint32_t AIdEchange, int32_t AAutorisations) {
  TypeInfoInterlocuteurConnectePortable LEntree;
  LEntree.Identifiant = FIdDistantV3;
  LEntree.IdCible = FIdDistantV3;
  LEntree.IdInterlocuteurOrig = FIdDistantV3;
  const TypeInfoInterlocuteursConnectesPortableEtDeclarant LDeclaration{FIdDistantV3, {LEntree}};
  const TRef<IInterlocuteur> LInterlocuteur = FInterlocuteur;
  LInterlocuteur->RecevoirDonnees(this, FIdDistantV3, AIdCible, AIdEchange, AAutorisations, LDeclaration.Serialiser());
}

void TIntermediaireServiceCommunication::TraiterReceptionDonnees(TypeCanal ACanal, TypeOctets& ADonnees) {
  if (!Attache() || ACanal != FCanal) return;
  if (std::exchange(FEnAttentePremiereReception, false)) LibererDesQuePossible();
  TypeOctets LOctets = std::move(ADonnees);
  ADonnees.clear();
  try {
    Recevoir(std::move(LOctets));
  } catch (const std::exception& E) {
    if (!Attache()) return;
    FConnecteur->DemanderFermetureCanal(FCanal, E.what());
    Detacher();
  }
}

void TIntermediaireServiceCommunication::Recevoir(TypeOctets&& AOctets) {
  const TypeTrameCanal LTrame = LireTrameCanal(AOctets, FVersion);
  AOctets = TypeOctets();
  auto LAutorisations = static_cast<uint32_t>(LTrame.Autorisations);
  TGUID LIdSource, LIdCible;
  TypeOctets LMessage;
  if (FVersion == KVersionProtocoleCanalV3) {
    // The older service enciphers everything with the fixed key.
    LAutorisations |= AUT_ChiffrementFixe;
    const TypeOctets LClair = Dechiffrer(LAutorisations, LTrame.Corps);
    LIdSource = FIdDistantV3;
    if (LTrame.Direction == KDirectionReponseV3) {
      LAutorisations |= AUT_Reponse;
      LIdCible = FIdSourceDerniereRequete;
      LMessage = ReponseDeCorpsV3(LClair);
    } else if (LTrame.Direction == KDirectionRequeteV3) {
      LAutorisations |= AUT_Requete;
      LIdCible = FIdInterlocuteurLocal;
      LMessage = RequeteDeCorpsV3(LClair);
    } else {
      throw Exception(KMessageDonneesRecuesIncorrectes);
    }
  } else {
    LMessage = Dechiffrer(LAutorisations, LTrame.Corps);
    if (LMessage.empty()) return;
    LireCorpsCanal(LMessage, LIdSource, LIdCible);
  }
  const TRef<IInterlocuteur> LInterlocuteur = FInterlocuteur;
  LInterlocuteur->RecevoirDonnees(this, LIdSource, LIdCible, static_cast<uint32_t>(LTrame.IdEchange), static_cast<int32_t>(LAutorisations),
                                  LMessage);
}

void TIntermediaireServiceCommunication::TraiterFermetureCanal(TypeCanal ACanal) {
  if (Attache() && ACanal == FCanal) Detacher();
}

void TIntermediaireServiceCommunication::TraiterEnvoiDonnees(TypeCanal ACanal, int32_t AIdEchange) {
  if (!Attache() || ACanal != FCanal || AIdEchange != -1) return;
  FConnecteur->DemanderFermetureCanal(FCanal, KMessageFermetureNegociee);
  Detacher();
}

void TIntermediaireServiceCommunication::TraiterDiffusionParametre(TypeCanal ACanal, const TRef<IInterface>& AParametre) {
  if (!Attache() || ACanal != FCanal) return;
  const TRef<IPrmDiffusionServiceCommunication> L = Interroger<IPrmDiffusionServiceCommunication>(AParametre);
  if (!L) return;
  try {
    const TypeOctets LDonnees = L->GetDonnees();
    L->SetDonnees({});
    const TRef<IInterlocuteur> LInterlocuteur = FInterlocuteur;
    LInterlocuteur->RecevoirDonnees(this, L->GetIdSource(), L->GetIdCible(), static_cast<uint32_t>(L->GetIdEchange()),
                                    L->GetAutorisations(), LDonnees);
  } catch (const std::exception&) {
    // What comes back to this end was already accepted from it once.
  }
}

void TIntermediaireServiceCommunication::TraiterErreur(TypeCanal ACanal, const std::string& AErreur) {
  if (Attache() && ACanal == FCanal) SignalerErreur(AErreur);
}

// ---- The interlocutor

TInterlocuteurServiceCommunication::TInterlocuteurServiceCommunication(int32_t AFonctions, TRef<IConnecteurServiceCommunication> AConnecteur,
                                                                       std::shared_ptr<const TDocumentXml> AInfoProtection,
                                                                       bool AIsolation, const TGUID& AIdIsolation,
                                                                       TypeClasseFormatSerialisation AFormatSerialisation)
    : TInterlocuteur(AFonctions, TRef<IInterface>(AConnecteur.Get()), std::move(AInfoProtection), AIsolation, AIdIsolation,
                     AFormatSerialisation),
      FConnecteur(std::move(AConnecteur)),
      FReference(TReferenceIndirecte<TInterlocuteurServiceCommunication>::Creer(this)) {
  FAbonne = TRef<IAbonneServiceCommunication>(Creer<TAbonneServiceCommunicationPourInterlocuteur>(FReference));
  FConnecteur->GetInvocateur()->Abonner(FAbonne);
}

TInterlocuteurServiceCommunication::~TInterlocuteurServiceCommunication() {
  try {
    FConnecteur->GetInvocateur()->Desabonner(FAbonne);
  } catch (const std::exception&) {
  }
  FReference->SetReference(nullptr);
  FAbonne = nullptr;
  FReference = nullptr;
  FConnecteur = nullptr;
}

void TInterlocuteurServiceCommunication::TraiterOuvertureCanal(TypeCanal ACanal, const std::string& ANomCanal) {
  try {
    auto* L = Creer<TIntermediaireServiceCommunication>(TRef<IInterlocuteur>(this), FConnecteur, ACanal, ANomCanal);
    const TRef<IIntermediaire> LGarde(static_cast<IIntermediaire*>(L));
    DeclarerConnexion(L);
  } catch (const std::exception& E) {
    FConnecteur->DemanderFermetureCanal(ACanal, E.what());
  }
}

}  // namespace qv
