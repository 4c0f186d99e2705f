// Test helpers of the interlocutor tests: the two ends of a link between interlocutors of
// one process (each end records what it carries and hands it to the other side, or keeps it
// until the test lets it through), a connector whose factory makes the invokers, and a wait
// whose turns the test drives.
#pragma once

#include <deque>
#include <functional>
#include <stdexcept>

#include "comm/invocation/InvocateursInterlocuteur.h"

namespace qv::test {

struct TypeMessageEssai {
  TGUID Source, Cible;
  uint32_t Echange = 0;
  uint32_t Autorisations = 0;
  TypeOctets Donnees;
};

// One end of a link. Pair: the interlocutor at the other end, to which messages go as if
// they came through Passerelle, its own end. A response turned back (AUT_Retour) goes back
// to Local as coming from its destination, the way a carrier does. While Retenir is set,
// requests wait in Retenus until Liberer.
class TExtremiteEssai : public TAvecInterfaces<TObjetInterfacable, IIntermediaire> {
public:
  explicit TExtremiteEssai(std::string ANom = "essai") : TAvecInterfaces(true), FNom(std::move(ANom)) {}
  std::string GetDescription() override { return FNom; }
  void RecevoirDonnees(IIntermediaire*, const TGUID& AIdSource, const TGUID& AIdCible, uint32_t AIdEchange, int32_t AAutorisations,
                       const TypeOctets& ADonnees) override {
    const auto A = static_cast<uint32_t>(AAutorisations);
    Messages.push_back({AIdSource, AIdCible, AIdEchange, A, ADonnees});
    if ((A & AUT_Retour) != 0 && Local) {
      Local->RecevoirDonnees(this, AIdCible, AIdSource, AIdEchange, static_cast<int32_t>(A & ~AUT_Retour), ADonnees);
      return;
    }
    if (Retenir && (A & AUT_Requete) != 0) {
      Retenus.push_back(Messages.back());
      return;
    }
    if (Pair) Pair->RecevoirDonnees(Passerelle, AIdSource, AIdCible, AIdEchange, AAutorisations, ADonnees);
  }
  // Hands the kept request at AIndice on to the other side.
  void Liberer(std::size_t AIndice) {
    const TypeMessageEssai L = Retenus.at(AIndice);
    Pair->RecevoirDonnees(Passerelle, L.Source, L.Cible, L.Echange, static_cast<int32_t>(L.Autorisations), L.Donnees);
  }
  std::vector<TypeMessageEssai> Messages;
  std::vector<TypeMessageEssai> Retenus;
  bool Retenir = false;
  IInterlocuteur* Local = nullptr;
  IInterlocuteur* Pair = nullptr;
  IIntermediaire* Passerelle = nullptr;

private:
  std::string FNom;
};

// A link between two interlocutors: X is A's end, Y is B's.
struct TLienEssai {
  TExtremiteEssai* X = Creer<TExtremiteEssai>("X");
  TExtremiteEssai* Y = Creer<TExtremiteEssai>("Y");
  TRef<IIntermediaire> GardeX{X}, GardeY{Y};
  TLienEssai(IInterlocuteur* A, IInterlocuteur* B) {
    X->Local = A;
    X->Pair = B;
    X->Passerelle = Y;
    Y->Local = B;
    Y->Pair = A;
    Y->Passerelle = X;
  }
};

// Turns the idle services, then the test's hook, until the condition ends; Arret plays the
// application's stop. A wait that does not end within its turns fails the test.
class TAttenteEssai : public TAvecInterfaces<TObjetInterfacable, IAttente> {
public:
  TAttenteEssai() : TAvecInterfaces(true) {}
  void Reveiller(TObjet*) override {}
  void Attendre(IConditionFinDAttente* ACondition, int64_t ADelai) override {
    ++Profondeur;
    Intervalles.push_back(ADelai);
    struct TFin {
      int& P;
      ~TFin() { --P; }
    } LFin{Profondeur};
    for (int I = 0; !ACondition->EstTerminee(Arret, false); ++I) {
      if (I == 1000) throw std::runtime_error("attente sans fin");
      TServicesApplication::Invoquer(dsiIdle);
      if (Tour) Tour(Profondeur, I);
    }
  }
  bool EnAttente() override { return Profondeur > 0; }
  void* DesactiverFenetres() override { return nullptr; }
  void ReactiverFenetres(void*) override {}
  std::function<void(int AProfondeur, int ATour)> Tour;
  bool Arret = false;
  int Profondeur = 0;
  std::vector<int64_t> Intervalles;
};

class TConnecteurEssai : public TAvecInterfaces<TObjetInterfacable, IConnecteurInterlocuteur> {
public:
  explicit TConnecteurEssai(TRef<IFabriqueInvocateursInterlocuteurs> AFabrique) : TAvecInterfaces(true), FFabrique(std::move(AFabrique)) {}
  bool EstActif() override { return true; }
  void Activer(bool) override {}
  TRef<IFabriqueInvocateursInterlocuteurs> GetFabriqueInvocateurs() override { return FFabrique; }

private:
  TRef<IFabriqueInvocateursInterlocuteurs> FFabrique;
};

inline TRef<IInterface> Connecteur(int32_t ATypeDeClient, TRef<IAttente> AAttente,
                                   TRef<IGestionAttenteMaxInterlocuteur> AGestion = nullptr) {
  return InterfaceDe<IInterface>(Creer<TConnecteurEssai>(TRef<IFabriqueInvocateursInterlocuteurs>(
      Creer<TFabriqueInvocateursInterlocuteurs>(ATypeDeClient, std::move(AAttente), std::move(AGestion)))));
}

// AInterlocuteur's image of the interlocutor AIdOrig; nil when it has none.
inline TRef<IInterlocuteur> ImageDe(IInterlocuteur* AInterlocuteur, const TGUID& AIdOrig) {
  for (const TRef<IInterlocuteur>& L : AInterlocuteur->GetInterlocuteursAccessibles())
    if (L->EstImage() && L->GetIdInterlocuteurOrig() == AIdOrig) return L;
  return nullptr;
}

inline std::string MessageDe(const std::function<void()>& F) {
  try {
    F();
  } catch (const std::exception& E) {
    return E.what();
  }
  return {};
}

}  // namespace qv::test
