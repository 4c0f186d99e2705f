// The declaration side of TInterlocuteur: routes learnt from and removed by peers, passed on
// across isolation, images of remote interlocutors, presence checks, the subscribers told of
// each change, and the loading of a peer's proxies into an image.
#include <algorithm>

#include "comm/invocation/Interlocuteur.h"
#include "comm/invocation/InvocateursInterlocuteur.h"
#include "core/base/Formater.h"
#include "core/serialisation/DocumentXml.h"

namespace qv {

namespace {

bool Contient(const std::vector<TGUID>& AListe, const TGUID& AId) { return std::find(AListe.begin(), AListe.end(), AId) != AListe.end(); }

template <class T>
bool ContientRef(const std::vector<TRef<T>>& AListe, const T* A) {
  return std::any_of(AListe.begin(), AListe.end(), [A](const TRef<T>& L) { return L.Get() == A; });
}

TypeInfoInterlocuteursConnectesPortable Portables(const TypeInfoInterlocuteursConnectes& AInfos) {
  TypeInfoInterlocuteursConnectesPortable L;
  L.reserve(AInfos.size());
  for (const TypeInfoInterlocuteurConnecte& E : AInfos) L.push_back(TypeInfoInterlocuteurConnectePortable::Create(E));
  return L;
}

}  // namespace

// ---- What this interlocutor reaches

TypeInfoInterlocuteursConnectes TInterlocuteur::InterlocuteursConnectes(IIntermediaire* AIntermediaire, bool AAjouterEtape) {
  TypeInfoInterlocuteursConnectes L;
  L.reserve(FTableRoutage.size());
  for (auto& [LId, LRoute] : FTableRoutage)
    L.push_back(TypeInfoInterlocuteurConnecte::Create(LId, TRef<IInterlocuteur>(CibleDe(LRoute)), LRoute.IdIsolation,
                                                      LRoute.InfoItineraire, false));
  if (FIsolation && AIntermediaire) {
    TypeIsolationIntermediaire LFiltre;
    for (const auto& [LId, LRoute] : FTableRoutage) {
      if (LRoute.Intermediaire.Get() != AIntermediaire) continue;
      if (LRoute.IdIsolation.EstNul())
        LFiltre.SansFiltre = true;
      else if (!Contient(LFiltre.Isolations, LRoute.IdIsolation))
        LFiltre.Isolations.push_back(LRoute.IdIsolation);
    }
    std::erase_if(L, [&](const TypeInfoInterlocuteurConnecte& E) { return !PasseIsolation(LFiltre, E.IdIsolation); });
  }
  if (AAjouterEtape)
    for (TypeInfoInterlocuteurConnecte& E : L) E.InfoItineraire.push_back(TypeInfoEtapeItineraire::CreerPourInterlocuteur(Soi()));
  return L;
}

bool TInterlocuteur::PasseIsolation(const TypeIsolationIntermediaire& AListe, const TGUID& AIdIsolation) const {
  return AListe.SansFiltre || AIdIsolation.EstNul() || AIdIsolation == FIdIsolation || Contient(AListe.Isolations, AIdIsolation);
}

std::vector<TInterlocuteur::TypeIsolationIntermediaire> TInterlocuteur::IsolationsParIntermediaire(IIntermediaire* AExclu) const {
  std::vector<TypeIsolationIntermediaire> L;
  for (const auto& LEntree : FTableRoutage) {
    const auto& LRoute = LEntree.second;
    IIntermediaire* const LIntermediaire = LRoute.Intermediaire.Get();
    if (!LIntermediaire || LIntermediaire == AExclu) continue;
    auto It = std::find_if(L.begin(), L.end(), [LIntermediaire](const auto& I) { return I.Intermediaire.Get() == LIntermediaire; });
    if (It == L.end()) It = L.insert(L.end(), TypeIsolationIntermediaire{LRoute.Intermediaire, false, {}});
    if (!FIsolation || LRoute.IdIsolation.EstNul())
      It->SansFiltre = true;
    else if (!Contient(It->Isolations, LRoute.IdIsolation))
      It->Isolations.push_back(LRoute.IdIsolation);
  }
  return L;
}

void TInterlocuteur::Declarer(IIntermediaire* AIntermediaire, const TypeInfoInterlocuteursConnectesPortable& AInfos,
                              uint32_t AAutorisations) {
  const TypeInfoInterlocuteursConnectesPortableEtDeclarant L{FIdentifiant, AInfos};
  AIntermediaire->RecevoirDonnees(Soi(), FIdentifiant, ID_DESTINATION_DECLARATIONS, 0, static_cast<int32_t>(AAutorisations),
                                  L.Serialiser());
}

void TInterlocuteur::Transmettre(IIntermediaire* AIntermediaire, TypeInfoInterlocuteursConnectes AInfos, bool AAjout) {
  if (const TRef<IInterlocuteur> LLocal = Interroger<IInterlocuteur>(AIntermediaire)) {
    if (!AAjout) {
      LLocal->RetirerInterlocuteursConnectes(AInfos, Soi());
      return;
    }
    for (TypeInfoInterlocuteurConnecte& E : AInfos) E.InfoItineraire.push_back(TypeInfoEtapeItineraire::CreerPourInterlocuteur(Soi()));
    LLocal->AjouterInterlocuteursConnectes(AInfos, Soi(), false);
    return;
  }
  if (AAjout)
    for (TypeInfoInterlocuteurConnecte& E : AInfos) {
      E.InfoItineraire.push_back(TypeInfoEtapeItineraire::CreerPourInterlocuteur(Soi()));
      E.InfoItineraire.push_back(TypeInfoEtapeItineraire::CreerPourIntermediaire(AIntermediaire));
    }
  Declarer(AIntermediaire, Portables(AInfos), AAjout ? KAutorisationsDeclConnexion : KAutorisationsDeclDeconnexion);
}

void TInterlocuteur::DeclarerConnexion(IIntermediaire* AIntermediaire) {
  TypeInfoInterlocuteursConnectes L = InterlocuteursConnectes(AIntermediaire, true);
  for (TypeInfoInterlocuteurConnecte& E : L) E.InfoItineraire.push_back(TypeInfoEtapeItineraire::CreerPourIntermediaire(AIntermediaire));
  Declarer(AIntermediaire, Portables(L), KAutorisationsDeclConnexion);
}

// ---- Adding and removing routes

void TInterlocuteur::AjouterInterlocuteursConnectes(const TypeInfoInterlocuteursConnectes& AInfos, IIntermediaire* AIntermediaire,
                                                    bool AVerifierCanal) {
  if (!EstConnecte()) return;
  const TRef<IInterface> LGarde(EnInterface());
  const std::vector<TypeIsolationIntermediaire> LIsolations = IsolationsParIntermediaire(AIntermediaire);
  TypeInfoInterlocuteursConnectes LNouveaux;
  for (const TypeInfoInterlocuteurConnecte& E : AInfos) {
    const auto It = FTableRoutage.find(E.Identifiant);
    if (It == FTableRoutage.end()) {
      FTableRoutage[E.Identifiant] =
          TypeInfoRoutageInterlocuteur{E.Cible.Get() == Soi() ? nullptr : E.Cible, E.IdIsolation, TRef<IIntermediaire>(AIntermediaire),
                                       E.InfoItineraireProvisoire, E.InfoItineraire};
      LNouveaux.push_back(E);
    } else if (It->second.InfoItineraireProvisoire) {
      It->second.InfoItineraire = E.InfoItineraire;
      It->second.InfoItineraireProvisoire = E.InfoItineraireProvisoire;
    } else if (AVerifierCanal && It->second.Intermediaire && It->second.Intermediaire.Get() != AIntermediaire) {
      // The key is live through another intermediary: that route is asked whether it still
      // leads somewhere, and this declaration waits for the answer.
      const TRef<IIntermediaire> LAncien = It->second.Intermediaire;
      LAncien->RecevoirDonnees(Soi(), FIdentifiant, E.Identifiant, 0, static_cast<int32_t>(KAutorisationsVerificationPresence), {});
      throw ERoutageImpossibleSilencieux(KMessageCanalPrecedentOuvert);
    }
  }
  if (LNouveaux.empty()) return;
  try {
    RecalculerAccessibles();
    for (const TypeIsolationIntermediaire& I : LIsolations) {
      TypeInfoInterlocuteursConnectes LFiltres;
      for (const TypeInfoInterlocuteurConnecte& E : LNouveaux)
        if (PasseIsolation(I, E.IdIsolation)) LFiltres.push_back(E);
      if (!LFiltres.empty()) Transmettre(I.Intermediaire.Get(), std::move(LFiltres), true);
    }
    NotifierAbonnes();
  } catch (...) {
    RetirerInterlocuteursConnectes(LNouveaux, AIntermediaire);
    throw;
  }
}

void TInterlocuteur::RetirerInterlocuteursConnectes(const TypeInfoInterlocuteursConnectes& AInfos, IIntermediaire* AIntermediaire) {
  const TRef<IInterface> LGarde(EnInterface());
  const std::vector<TypeIsolationIntermediaire> LIsolations = IsolationsParIntermediaire(AIntermediaire);
  TypeInfoInterlocuteursConnectes LRetires;
  const auto Retirer = [&](std::unordered_map<TGUID, TypeInfoRoutageInterlocuteur, HachageGuid>::iterator AIt) {
    LRetires.push_back(TypeInfoInterlocuteurConnecte::Create(AIt->first, TRef<IInterlocuteur>(CibleDe(AIt->second)),
                                                             AIt->second.IdIsolation, {}, false));
    return FTableRoutage.erase(AIt);
  };
  for (auto It = FTableRoutage.begin(); It != FTableRoutage.end();)
    It = It->second.Cible && !It->second.Cible->EstConnecte() ? Retirer(It) : std::next(It);
  for (const TypeInfoInterlocuteurConnecte& E : AInfos) {
    const auto It = FTableRoutage.find(E.Identifiant);
    if (It != FTableRoutage.end() && (!AIntermediaire || It->second.Intermediaire.Get() == AIntermediaire)) Retirer(It);
  }
  if (LRetires.empty()) return;
  RecalculerAccessibles();
  for (const TypeIsolationIntermediaire& I : LIsolations) {
    TypeInfoInterlocuteursConnectes LFiltres;
    for (const TypeInfoInterlocuteurConnecte& E : LRetires)
      if (PasseIsolation(I, E.IdIsolation)) LFiltres.push_back(E);
    if (LFiltres.empty()) continue;
    const bool LLocal = static_cast<bool>(Interroger<IInterlocuteur>(I.Intermediaire));
    if (!LLocal && !AIntermediaire) continue;
    try {
      Transmettre(I.Intermediaire.Get(), std::move(LFiltres), false);
    } catch (const std::exception&) {
      if (LLocal) throw;
      // A link that cannot take the news any more is going too.
    }
  }
  if (!FTableRoutage.contains(FIdInterlocuteurOrig)) SetConnecte(false);
  PurgerBlocages();
  NotifierAbonnes();
}

void TInterlocuteur::NotifierAbonnes() {
  const TRef<IInterface> LGarde(EnInterface());
  const TypeInterlocuteurs LAvant = std::exchange(FAccessiblesNotifies, FInterlocuteursAccessibles);
  for (const TRef<IInterlocuteur>& L : LAvant)
    if (!ContientRef(FAccessiblesNotifies, L.Get()))
      for (const TRef<IAbonneInterlocuteur>& A : L->GetAbonnes()) A->SurDeconnexion(Soi());
  for (const TRef<IInterlocuteur>& L : TypeInterlocuteurs(FAccessiblesNotifies))
    if (!ContientRef(LAvant, L.Get()))
      for (const TRef<IAbonneInterlocuteur>& A : L->GetAbonnes()) A->SurConnexion(Soi());
  const TypeIdInterlocuteurs LIdsAvant = std::exchange(FIdentifiantsImageNotifies, FIdentifiantsImage);
  const TypeAbonnesInterlocuteur LAbonnes = FAbonnes;
  for (const TGUID& L : LIdsAvant)
    if (!Contient(FIdentifiantsImageNotifies, L))
      for (const TRef<IAbonneInterlocuteur>& A : LAbonnes) A->SurSuppressionIdentifiantImage(L);
  for (const TGUID& L : TypeIdInterlocuteurs(FIdentifiantsImageNotifies))
    if (!Contient(LIdsAvant, L))
      for (const TRef<IAbonneInterlocuteur>& A : LAbonnes) A->SurAjoutIdentifiantImage(L);
}

TypeInfoItineraire TInterlocuteur::Itineraire(const TGUID& AId) {
  const auto It = FTableRoutage.find(AId);
  if (It == FTableRoutage.end()) return {};
  TypeInfoItineraire L = It->second.InfoItineraire;
  bool LResolu = false;
  for (TypeInfoEtapeItineraire& E : L) {
    if (!E.EstInterlocuteur || E.Interlocuteur) continue;
    if (const TypeInfoRoutageInterlocuteur* R = Route(E.IDInterlocuteur)) {
      E.Interlocuteur = TRef<IInterlocuteur>(CibleDe(*R));
      LResolu = true;
    }
  }
  if (LResolu) FTableRoutage[AId].InfoItineraire = L;
  return L;
}

// ---- Messages of the declaration protocol

void TInterlocuteur::RecevoirDeclaration(IIntermediaire* ASource, const TGUID& AIdSource, const TGUID& AIdCible, int32_t AAutorisations,
                                         const TypeOctets& ADonnees) {
  const auto A = static_cast<uint32_t>(AAutorisations);
  if ((A & (AUT_DeclConnexion | AUT_DeclDeconnexion)) != 0) {
    const auto L = TypeInfoInterlocuteursConnectesPortableEtDeclarant::Deserialiser(ADonnees);
    if (!ASource) return;
    if ((A & AUT_DeclConnexion) != 0)
      TraiterDeclarationConnexion(ASource, AIdSource, L.IdInterlocuteurDeclarant, L.InfoConnectes);
    else
      TraiterDeclarationDeconnexion(ASource, AIdSource, L.IdInterlocuteurDeclarant, L.InfoConnectes);
    return;
  }
  if (ASource) TraiterVerificationPresence(ASource, AIdSource, AIdCible, AAutorisations);
}

TRef<IInterlocuteur> TInterlocuteur::CreerImage(const TypeInfoInterlocuteurConnectePortable& AEntree, const TGUID& AIdIsolation,
                                                const TGUID& ADeclarant) {
  std::shared_ptr<const TDocumentXml> LInfoProtection;
  if (!AEntree.InfoProtection.empty())
    LInfoProtection = TDocumentXml::Charger(
        std::string_view(reinterpret_cast<const char*>(AEntree.InfoProtection.data()), AEntree.InfoProtection.size()));
  return TRef<IInterlocuteur>(Creer<TInterlocuteur>(AEntree.Fonctions, TRef<IInterface>(FConnecteur.Get()), std::move(LInfoProtection),
                                                    false, AIdIsolation, FFormatSerialisation, true, AEntree.IdInterlocuteurOrig,
                                                    ADeclarant));
}

void TInterlocuteur::TraiterDeclarationConnexion(IIntermediaire* ASource, const TGUID&, const TGUID& ADeclarant,
                                                 const TypeInfoInterlocuteursConnectesPortable& AInfos) {
  const TRef<IInterface> LGarde(EnInterface());
  TypeInfoInterlocuteursConnectes LEntrees;
  TypeInfoInterlocuteursConnectesPortable LRefus;
  TypeInterlocuteurs LImages;
  // Images this intermediary already made this process keep: a peer is not let to make
  // images without end.
  TypeInterlocuteurs LImagesExistantes;
  for (const auto& [LId, LRoute] : FTableRoutage)
    if (LRoute.Intermediaire.Get() == ASource && LRoute.Cible && LRoute.Cible->EstImage() && !ContientRef(LImagesExistantes, LRoute.Cible.Get()))
      LImagesExistantes.push_back(LRoute.Cible);
  for (const TypeInfoInterlocuteurConnectePortable& E : AInfos) {
    const TGUID& B = E.IdInterlocuteurOrig;
    const TGUID I = FIsolation && E.IdIsolation.EstNul() ? ADeclarant : E.IdIsolation;
    TRef<IInterlocuteur> T;
    if (B == FIdInterlocuteurOrig)
      T = TRef<IInterlocuteur>(Soi());
    else if (const TypeInfoRoutageInterlocuteur* R = Route(E.IdCible))
      T = TRef<IInterlocuteur>(CibleDe(*R));
    else if (const TypeInfoRoutageInterlocuteur* R2 = Route(B))
      T = TRef<IInterlocuteur>(CibleDe(*R2));
    else
      for (const TRef<IInterlocuteur>& L : LImages)
        if (L->GetIdInterlocuteurOrig() == B) T = L;
    if (!T && E.IdInterlocuteurDeclarant == FIdentifiant) {
      TypeInfoInterlocuteurConnectePortable LRefuse = E;
      LRefuse.Identifiant = B;
      LRefuse.IdCible = B;
      LRefus.push_back(std::move(LRefuse));
      continue;
    }
    if (!T) {
      if (LImagesExistantes.size() + LImages.size() >= static_cast<std::size_t>(std::max(GLimitesDeclarations.ImagesParIntermediaire, 0)))
        throw EExceptionMauvaisFormatInfoRoutage(KMessageInfoRoutageIncorrecte);
      T = CreerImage(E, I, ADeclarant);
      LImages.push_back(T);
    }
    LEntrees.push_back(TypeInfoInterlocuteurConnecte::Create(E.Identifiant, T, I, E.InfoItineraire, E.InfoItineraire.empty()));
    LEntrees.push_back(TypeInfoInterlocuteurConnecte::Create(B, T, I, {}, true));
  }
  try {
    if (!LRefus.empty()) Declarer(ASource, LRefus, KAutorisationsDeclDeconnexion);
    if (!LEntrees.empty()) {
      bool LVerifierCanal = true;
      for (const auto& [LId, LRoute] : FTableRoutage) LVerifierCanal = LVerifierCanal && LRoute.Intermediaire.Get() != ASource;
      for (TypeInfoInterlocuteurConnecte& E : LEntrees)
        E.InfoItineraire.push_back(TypeInfoEtapeItineraire::CreerPourIntermediaire(ASource));
      AjouterInterlocuteursConnectes(LEntrees, ASource, LVerifierCanal);
    }
    for (const TRef<IInterlocuteur>& L : LImages) {
      if (!L->EstConnecte()) continue;
      const TypeInfoRoutageInterlocuteur* R = Route(L->GetIdInterlocuteurOrig());
      if (R && R->Cible.Get() == L.Get())
        ConnecterInterlocuteurs(Soi(), L.Get());
      else
        L->SetConnecte(false);
    }
  } catch (const std::exception&) {
    // The declaration has no effect: a conflict ends here, once its presence check is sent.
    for (const TRef<IInterlocuteur>& L : LImages) L->SetConnecte(false);
    RetirerInterlocuteursConnectes(LEntrees, ASource);
  }
}

void TInterlocuteur::TraiterDeclarationDeconnexion(IIntermediaire* ASource, const TGUID&, const TGUID& ADeclarant,
                                                   const TypeInfoInterlocuteursConnectesPortable& AInfos) {
  const TRef<IInterface> LGarde(EnInterface());
  TypeInfoInterlocuteursConnectes LGardes;
  for (const TypeInfoInterlocuteurConnectePortable& E : AInfos)
    if (TypeInfoRoutageInterlocuteur* R = const_cast<TypeInfoRoutageInterlocuteur*>(Route(E.Identifiant)))
      LGardes.push_back(TypeInfoInterlocuteurConnecte::Create(E.Identifiant, TRef<IInterlocuteur>(CibleDe(*R)), R->IdIsolation, {}, false));
  if (LGardes.empty()) return;
  const TypeInfoRoutageInterlocuteur* R = Route(ADeclarant);
  if (!R) throw Exception(Formater("Routage impossible depuis %s", {ADeclarant.EnChaine()}));
  // Only the routes of the link the declaration came by: a peer removes nothing of another.
  if (R->Intermediaire.Get() != ASource) return;
  RetirerInterlocuteursConnectes(LGardes, ASource);
}

void TInterlocuteur::TraiterVerificationPresence(IIntermediaire* ASource, const TGUID& AIdSource, const TGUID& AIdCible,
                                                 int32_t AAutorisations) {
  if (const TypeInfoRoutageInterlocuteur* R = Route(AIdCible)) {
    // Never back along the link it came by: two ends would pass it to and fro for ever.
    if (R->Intermediaire && R->Intermediaire.Get() != ASource) {
      const TRef<IIntermediaire> L = R->Intermediaire;
      L->RecevoirDonnees(Soi(), AIdSource, AIdCible, 0, AAutorisations, {});
    }
    return;
  }
  TypeInfoInterlocuteurConnectePortable L;
  L.Identifiant = AIdCible;
  L.IdCible = AIdCible;
  Declarer(ASource, {L}, KAutorisationsDeclDeconnexion);
}

// ---- Proxies of an image

void TInterlocuteur::ChargerProxies(TGestionnaireInvocateursMultiplesCS* AGestionnaire) {
  if (FEtatProxies != KProxiesNonCharges || !EstConnecte()) return;
  const TRef<IInterface> LGarde(EnInterface());
  FEtatProxies = KProxiesEnChargement;
  try {
    const TRef<IFabriqueInvocateursInterlocuteurs> LFabrique = GetFabriqueInvocateurs();
    if (!LFabrique) throw Exception(KMessageCanalFerme);
    TRef<IInvocateurService> LInvocateur;
    LFabrique->Creer(LInvocateur, Soi(), FIdInterlocuteurOrig, 0, 0);
    FGestionDonneesAnnexes = nullptr;
    TRef<IGestionDonneesAnnexes> LGestion;
    ChargerProxiesDistants(FListeProxies, LInvocateur, &FGestionnaireCS, FFormatSerialisation, LGestion);
    FGestionDonneesAnnexes = LGestion;
    if (FEtatProxies == KProxiesNonCharges) {
      FGestionnaireCS.ViderListeProxies();
      FListeProxies.Vider();
      return;
    }
    if (AGestionnaire) AGestionnaire->AbonnerProxies(FGestionnaireCS, apiProxyDelencheInvocateur);
    SetEtatProxies(KProxiesCharges);
  } catch (...) {
    FEtatProxies = KProxiesNonCharges;
    FGestionnaireCS.ViderListeProxies();
    FListeProxies.Vider();
    throw;
  }
}

void TInterlocuteur::DechargerProxies(TGestionnaireInvocateursMultiplesCS* AGestionnaire) {
  if (!FEstImage) return;
  if (AGestionnaire) AGestionnaire->DesabonnerProxies(FGestionnaireCS);
  FEtatProxies = KProxiesNonCharges;
  FGestionnaireCS.ViderListeProxies();
  FListeProxies.Vider();
}

void TInterlocuteur::VerifierContraintesApplicatives() {
  const TypeAbonnesInterlocuteur LAbonnes = FAbonnes;
  for (const TRef<IAbonneInterlocuteur>& L : LAbonnes) L->SurVerificationContraintesApplicatives(FIdSourceCourante);
}

// ---- Ties between local interlocutors

void ConnecterInterlocuteurs(IInterlocuteur* A, IInterlocuteur* B) {
  if (!A || !B || !A->EstConnecte() || !B->EstConnecte()) return;
  A->AjouterInterlocuteursConnectes(B->InterlocuteursConnectes(A, true), B, false);
  B->AjouterInterlocuteursConnectes(A->InterlocuteursConnectes(B, true), A, false);
}

void DeconnecterInterlocuteurs(IInterlocuteur* A, IInterlocuteur* B) {
  if (!A || !B) return;
  A->RetirerInterlocuteursConnectes(B->InterlocuteursConnectes(nullptr, false), B);
  B->RetirerInterlocuteursConnectes(A->InterlocuteursConnectes(nullptr, false), A);
}

TRef<IInterlocuteur> TrouverInterlocuteurConnecte(IInterlocuteur* AInterlocuteur, int32_t AFonctions) {
  if (!AInterlocuteur) return nullptr;
  for (const TRef<IInterlocuteur>& L : AInterlocuteur->GetInterlocuteursAccessibles())
    if ((L->GetFonctions() & AFonctions) != 0) return L;
  return nullptr;
}

TRef<IInterlocuteur> TrouverInterlocuteurConnecteObligatoire(IInterlocuteur* AInterlocuteur, int32_t AFonctions) {
  TRef<IInterlocuteur> L = TrouverInterlocuteurConnecte(AInterlocuteur, AFonctions);
  if (!L) throw Exception(KMessageInterlocuteurNonTrouve);
  return L;
}

}  // namespace qv
