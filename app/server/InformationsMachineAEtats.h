// The information a connection state machine keeps between its steps (typed values, the
// login information, a version) and the bookkeeping of a re-establishment period: when it
// started, when the last attempt was made and whether another is due; and the start base,
// the file name of the base the server loaded, kept in the application settings.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/base/Enumeration.h"
#include "core/base/Instanciateur.h"
#include "core/base/Version.h"
#include "core/serialisation/PersistanceParametresApplicatif.h"
#include "model/basefiles/ListeZurUrizs.h"

namespace qv {

QV_ENUMERATION(TypeRaisonSortieModeRetablissementConnexion, RSMRC_Connecte, RSMRC_ReconnexionImpossible,
               RSMRC_AbandonUtilisateur)

// What the parties of a re-establishment keep across it, one object per class.
struct IInfosRetablissementConnexion : IInterface {
  QV_INTERFACE("{9E5D1B37-6A42-4C80-B7F3-2D8A6C4E1F95}");
  virtual TDictionnaireObjetParClasse& DictionnaireObjets() = 0;
};

struct IAbonneGestionRetablissementConnexion_ : IInterface {
  QV_INTERFACE("{41C7A2E9-5B3D-4F86-9E02-C8D6B1A7F354}");
  virtual void SurEntreeModeRetablissementConnexion(TRef<IInfosRetablissementConnexion>& AInfos, int32_t ANbMaxSecondes) = 0;
  virtual void SurSortieModeRetablissementConnexion(TypeRaisonSortieModeRetablissementConnexion ARaison,
                                                    TRef<IInfosRetablissementConnexion>& AInfos) = 0;
};

struct IInformationsMachineAEtats : IInterface {
  QV_INTERFACE("{520D4B9E-8ED5-41BF-B4BA-B8D53FADC4E8}");
  virtual std::string GetTexte1() = 0;
  virtual void SetTexte1(const std::string& A) = 0;
  virtual int32_t GetEntier1() = 0;
  virtual void SetEntier1(int32_t A) = 0;
  virtual int32_t GetEntier2() = 0;
  virtual void SetEntier2(int32_t A) = 0;
  virtual TypeVersion GetVersion() = 0;
  virtual void SetVersion(const TypeVersion& A) = 0;
  virtual TRef<IInterface> GetInfosLogin() = 0;
  virtual void SetInfosLogin(TRef<IInterface> A) = 0;
  virtual uint8_t GetOctet1() = 0;
  virtual void SetOctet1(uint8_t A) = 0;
  virtual std::string GetTexte2() = 0;
  virtual void SetTexte2(const std::string& A) = 0;
  virtual int32_t GetEntier3() = 0;
  virtual void SetEntier3(int32_t A) = 0;
  virtual std::string GetTexte3() = 0;
  virtual void SetTexte3(const std::string& A) = 0;
  virtual void EntrerModeRetablissement(int32_t ANbMaxSecondes) = 0;
  virtual void SortirModeRetablissement(TypeRaisonSortieModeRetablissementConnexion ARaison) = 0;
  virtual int32_t GetEntier4() = 0;
  virtual void SetEntier4(int32_t A) = 0;
  virtual bool RetablissementEnCours() = 0;
  virtual bool RetablissementRequis() = 0;
  virtual void SetRetablissementDemande(bool A) = 0;
  virtual bool RetablissementPossible() = 0;
  virtual void SetRetablissementAutorise(bool A) = 0;
  virtual bool EstTempsDeTenter(double AIntervalleMinutes, double ADureeMaxMinutes, bool AProgressif) = 0;
  virtual void NoterTentative() = 0;
  virtual uint8_t GetOctet2() = 0;
  virtual void SetOctet2(uint8_t A) = 0;
  // The subscribers, told in order; nil when the object was made without them.
  virtual std::vector<TRef<IAbonneGestionRetablissementConnexion_>>* GetAbonnes() = 0;
};

class TInformationsMachineAEtats : public TAvecInterfaces<TObjetInterfacable, IInformationsMachineAEtats> {
public:
  using THorloge = std::function<uint64_t()>;
  // AHorloge: milliseconds of a monotonic clock (the program's time base by default).
  explicit TInformationsMachineAEtats(bool AAvecAbonnes, THorloge AHorloge = {});

  std::string GetTexte1() override { return FTexte1; }
  void SetTexte1(const std::string& A) override { FTexte1 = A; }
  int32_t GetEntier1() override { return FEntier1; }
  void SetEntier1(int32_t A) override { FEntier1 = A; }
  int32_t GetEntier2() override { return FEntier2; }
  void SetEntier2(int32_t A) override { FEntier2 = A; }
  TypeVersion GetVersion() override { return FVersion; }
  void SetVersion(const TypeVersion& A) override { FVersion = A; }
  TRef<IInterface> GetInfosLogin() override { return FInfosLogin; }
  void SetInfosLogin(TRef<IInterface> A) override { FInfosLogin = std::move(A); }
  uint8_t GetOctet1() override { return FOctet1; }
  void SetOctet1(uint8_t A) override { FOctet1 = A; }
  std::string GetTexte2() override { return FTexte2; }
  void SetTexte2(const std::string& A) override { FTexte2 = A; }
  int32_t GetEntier3() override { return FEntier3; }
  void SetEntier3(int32_t A) override { FEntier3 = A; }
  std::string GetTexte3() override { return FTexte3; }
  void SetTexte3(const std::string& A) override { FTexte3 = A; }
  void EntrerModeRetablissement(int32_t ANbMaxSecondes) override;
  void SortirModeRetablissement(TypeRaisonSortieModeRetablissementConnexion ARaison) override;
  int32_t GetEntier4() override { return FEntier4; }
  void SetEntier4(int32_t A) override { FEntier4 = A; }
  bool RetablissementEnCours() override { return static_cast<bool>(FInfos); }
  bool RetablissementRequis() override { return FRetablissementDemande || RetablissementEnCours(); }
  void SetRetablissementDemande(bool A) override;
  bool RetablissementPossible() override { return FRetablissementAutorise || RetablissementEnCours(); }
  void SetRetablissementAutorise(bool A) override { FRetablissementAutorise = A; }
  bool EstTempsDeTenter(double AIntervalleMinutes, double ADureeMaxMinutes, bool AProgressif) override;
  void NoterTentative() override;
  uint8_t GetOctet2() override { return FOctet2; }
  void SetOctet2(uint8_t A) override { FOctet2 = A; }
  std::vector<TRef<IAbonneGestionRetablissementConnexion_>>* GetAbonnes() override { return FAbonnes.get(); }

private:
  std::string FTexte1, FTexte2, FTexte3;
  int32_t FEntier1 = 0, FEntier2 = 0, FEntier3 = 0, FEntier4 = 0;
  TypeVersion FVersion;
  TRef<IInterface> FInfosLogin;
  uint8_t FOctet1 = 0;
  uint8_t FOctet2 = 1;
  bool FRetablissementDemande = false;
  bool FRetablissementAutorise = false;
  uint64_t FDebut = 0;
  uint64_t FDerniereTentative = 0;
  TRef<IInfosRetablissementConnexion> FInfos;
  std::unique_ptr<std::vector<TRef<IAbonneGestionRetablissementConnexion_>>> FAbonnes;
  THorloge FHorloge;
};

struct IGestionBaseDemarrageServeur : IInterface {
  QV_INTERFACE("{9F8147BC-A583-42BF-9209-CFBB12CDE5E9}");
  virtual std::string GetNomBase() = 0;
  virtual void SetNomBase(const std::string& ANomBase) = 0;
  virtual void Lire() = 0;
  virtual void Enregistrer() = 0;
};

class TImplGestionBaseDemarrageServeur : public TAvecInterfaces<TObjetInterfacable, IGestionBaseDemarrageServeur> {
public:
  // Raises "Mauvais ordre d'initialisation" without a list of bases.
  TImplGestionBaseDemarrageServeur(TRef<IPersistanceParametresApplicatif> AParametres, TRef<IListeZurUrizs> AListe);
  ~TImplGestionBaseDemarrageServeur() override;

  std::string GetNomBase() override { return FNomBase; }
  void SetNomBase(const std::string& ANomBase) override;
  void Lire() override;
  void Enregistrer() override;

private:
  void SurEvenementBase(TZurUriz& ABase, TypeEvenementZurUriz AEvenement);

  TRef<IPersistanceParametresApplicatif> FParametres;
  std::string FNomBase;
  std::unique_ptr<TAbonneurEvenementListeZurUriz, TLibererObjet> FAbonneur;
};

}  // namespace qv
