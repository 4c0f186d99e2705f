// Who serves a function, and when it comes or goes: TAbonneurInterlocuteur follows one
// interlocutor and tells its subscribers, grouped by the function bits they wait for, when
// an interlocutor with those bits connects to it or leaves; TChargementProxiesBases has the
// interlocutors of the bases load their peers' proxies once the data server is loaded.
#pragma once

#include <cstdint>
#include <vector>

#include "comm/invocation/AbonneInterlocuteur.h"
#include "comm/invocation/GestionGlobaleEvenements.h"
#include "comm/invocation/Interlocuteur.h"
#include "core/serialisation/ExtensionsApplication.h"

namespace qv {

struct IAbonneNotifCS : IInterface {
  QV_INTERFACE("{9C35E1A8-47B2-4D60-8F1E-2A7B5C0D9E43}");
  // AInterlocuteur nil when the follower stops: the subscriber knows who it was told of.
  virtual void SurChangementConnexion(bool AConnecte, IInterlocuteur* AInterlocuteur) = 0;
};

// Remembers the interlocutor it was told of, so that it always learns which one left.
class TAbonneNotifCS : public TAvecInterfaces<TObjetInterfacable, IAbonneNotifCS> {
public:
  TAbonneNotifCS() : TAvecInterfaces(true) {}
  void SurChangementConnexion(bool AConnecte, IInterlocuteur* AInterlocuteur) override;
  IInterlocuteur* InterlocuteurMemorise() const { return FInterlocuteur.Get(); }

protected:
  virtual void TraiterChangementConnexion(bool AConnecte, IInterlocuteur* AInterlocuteur) = 0;

private:
  TRef<IInterlocuteur> FInterlocuteur;
};

struct IAbonneurInterlocuteur : IInterface {
  QV_INTERFACE("{B2E84D17-6A35-4C9F-81D0-5E3F7A2C9B16}");
  // AFonctionServeur: the bits an interlocutor must all have; AFonctionAlternative: the
  // published interlocutor through which one already there is looked for.
  virtual void Abonner(int32_t AFonctionServeur, int32_t AFonctionAlternative, TRef<IAbonneNotifCS> AAbonne) = 0;
  virtual void Desabonner(int32_t AFonctionServeur, IAbonneNotifCS* AAbonne) = 0;
  virtual void Arreter() = 0;
};

class TAbonneurInterlocuteur : public TAvecInterfaces<TObjetInterfacable, IAbonneurInterlocuteur> {
public:
  struct TypeAbonnesParFonction {
    int32_t FonctionServeur = 0;
    std::vector<TRef<IAbonneNotifCS>> Abonnes;
  };

  explicit TAbonneurInterlocuteur(TRef<IInterlocuteur> AInterlocuteur);
  ~TAbonneurInterlocuteur() override;

  void Abonner(int32_t AFonctionServeur, int32_t AFonctionAlternative, TRef<IAbonneNotifCS> AAbonne) override;
  void Desabonner(int32_t AFonctionServeur, IAbonneNotifCS* AAbonne) override;
  void Arreter() override;
  const std::vector<TypeAbonnesParFonction>& Entrees() const { return FEntrees; }

private:
  friend class TAbonneInterlocuteurPourAbonneur;
  void Diffuser(bool AConnecte, IInterlocuteur* AInterlocuteur);

  TRef<IInterlocuteur> FInterlocuteur;
  TRef<IAbonneInterlocuteur> FAbonne;
  std::vector<TypeAbonnesParFonction> FEntrees;
};

// ---- Proxies of the bases

QV_INTERFACE_INVOCABLE(IAbonneChargementProxies, "{5F0A8C3E-91D2-4B76-A4E8-C7132D6B0F95}",
                       (void, SurChargementProxies, (TRef<IInterlocuteur>, AInterlocuteur)));

struct IChargementProxiesBase : IInterface {
  QV_INTERFACE("{D84B2F61-0C9E-4A53-B7D5-3E1A6F8C2047}");
  // ASubscribers nil: nobody is told.
  virtual void Charger(const TRef<IInvocateurMultiple<IAbonneChargementProxies>>& AAbonnes) = 0;
};

// Functions of the interlocutors that serve the product base and the users base, and of
// those through which they are reached.
inline constexpr int32_t KFonctionBaseProduit = 2;
inline constexpr int32_t KFonctionAlternativeBaseProduit = 1;
inline constexpr int32_t KFonctionBaseUti = 8;
inline constexpr int32_t KFonctionAlternativeBaseUti = 4;

class TChargementProxiesBase : public TAvecInterfaces<TObjetInterfacable, IChargementProxiesBase> {
public:
  TChargementProxiesBase(int32_t AFonction, int32_t AFonctionAlternative, bool AObligatoire)
      : TAvecInterfaces(true), FFonction(AFonction), FFonctionAlternative(AFonctionAlternative), FObligatoire(AObligatoire) {}
  // A mandatory base whose interlocutor is missing raises "Interlocuteur non trouvé.";
  // proxies already loaded are not loaded again, and nobody is told.
  void Charger(const TRef<IInvocateurMultiple<IAbonneChargementProxies>>& AAbonnes) override;

protected:
  virtual void AvantChargement(IInterlocuteur*) {}
  virtual void ApresChargement(IInterlocuteur*) {}
  // Whether a failure of the loading passes on.
  virtual bool PropagerException(const Exception&) { return true; }

private:
  int32_t FFonction;
  int32_t FFonctionAlternative;
  bool FObligatoire;
};

class TChargementProxiesBases : public TObjet {
public:
  // Either may be nil.
  TChargementProxiesBases(TRef<IGestionGlobaleEvenements> AGestionGlobaleEvenements, TRef<IJournalException> AJournalException)
      : FJournalException(std::move(AJournalException)), FGestionGlobaleEvenements(std::move(AGestionGlobaleEvenements)) {}
  void AjouterProxiesACharger(TRef<IChargementProxiesBase> AChargement) { FProxiesBasesACharger.push_back(std::move(AChargement)); }
  void AjouterProxiesBaseProduit();
  void AjouterProxiesBaseUti();
  // Each base in the order added; the first failure stops the others, is journalled with
  // "TryChargerProxiesBases" and passes on.
  void ChargerProxiesBasesEx();

private:
  std::vector<TRef<IChargementProxiesBase>> FProxiesBasesACharger;
  TRef<IJournalException> FJournalException;
  TRef<IGestionGlobaleEvenements> FGestionGlobaleEvenements;
};

}  // namespace qv
