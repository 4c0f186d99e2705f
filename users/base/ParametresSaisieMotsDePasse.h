// The password-entry policy of the users base: what a new password must satisfy, how long
// it stays valid and what happens once it expired, which two-factor modes users may choose,
// whether the PIN may go by SMS and whether users may reset it. Changes go through the
// setters (each one a numbered command on a base that emits commands); its stored form
// "PSM" reads every layout the users-base file has had.
#pragma once

#include <cstdint>

#include "core/base/Ensemble.h"
#include "core/base/Version.h"
#include "core/crypto/PolitiqueMotDePasse.h"
#include "core/crypto/SecurisationCompte.h"
#include "model/basefiles/ZudParametresBase.h"
#include "model/records/ParametresBase.h"

namespace qv {

using TypeModesGestionDoubleAuthentification = TEnsemble<TypeModeGestionDoubleAuthentification, MGDA_SaisieCodePIN>;

// The numbers of the commands, in the order of the settings.
inline constexpr int32_t KCmdTailleMinMotDePasse = 1, KCmdOptionsGenerationMotDePasse = 2,
                         KCmdDureeMaximumMotDePasse = 3, KCmdPolitiqueChangementMotDePassePerime = 4,
                         KCmdActiverEnvoiCodePINParSMS = 5, KCmdModesDoubleAuthentification = 6,
                         KCmdAutoriserReInitialisationCodePIN = 7;
// Never less after a stored base is read.
inline constexpr int32_t KTailleMinMotDePasseMinimale = 8;

struct IParametresSaisieMotsDePasse : IInterface {
  QV_INTERFACE("{5B0E7C21-94D3-4A6F-8E12-C7A93F60D4B8}");
  virtual int32_t GetTailleMinMotDePasse() = 0;
  virtual TypeOptionsGenerationMotDePasse GetOptionsGenerationMotDePasse() = 0;
  virtual int32_t GetDureeMaximumMotDePasse() = 0;
  virtual TypePolitiqueChangementMotDePassePerime GetPolitiqueChangementMotDePassePerime() = 0;
  virtual bool GetActiverEnvoiCodePINParSMS() = 0;
  virtual TypeModesGestionDoubleAuthentification GetModesDoubleAuthentification() = 0;
  virtual bool GetAutoriserReInitialisationCodePIN() = 0;
};

struct IParametresSaisieMotsDePasseRW : IParametresSaisieMotsDePasse {
  QV_INTERFACE("{A47D2E90-3C15-4F8B-B6D1-0E58C92A7F34}");
  virtual void SetTailleMinMotDePasse(int32_t AValeur) = 0;
  virtual void SetOptionsGenerationMotDePasse(TypeOptionsGenerationMotDePasse AValeur) = 0;
  virtual void SetDureeMaximumMotDePasse(int32_t AValeur) = 0;
  virtual void SetPolitiqueChangementMotDePassePerime(TypePolitiqueChangementMotDePassePerime AValeur) = 0;
  virtual void SetActiverEnvoiCodePINParSMS(bool AValeur) = 0;
  virtual void SetModesDoubleAuthentification(TypeModesGestionDoubleAuthentification AValeur) = 0;
  virtual void SetAutoriserReInitialisationCodePIN(bool AValeur) = 0;
};

class _TParametresSaisieMotsDePasse
    : public TAvecInterfacesParametres<TParametresBase, IParametresSaisieMotsDePasse, IParametresSaisieMotsDePasseRW> {
  QV_CLASSE(_TParametresSaisieMotsDePasse, TParametresBase)
};

class TParametresSaisieMotsDePasse : public _TParametresSaisieMotsDePasse {
  QV_CLASSE(TParametresSaisieMotsDePasse, _TParametresSaisieMotsDePasse)
  TParametresSaisieMotsDePasse() { ValeursParDefaut(); }

  int32_t GetTailleMinMotDePasse() override { return FTailleMinMotDePasse; }
  TypeOptionsGenerationMotDePasse GetOptionsGenerationMotDePasse() override { return FOptionsGenerationMotDePasse; }
  int32_t GetDureeMaximumMotDePasse() override { return FDureeMaximumMotDePasse; }
  TypePolitiqueChangementMotDePassePerime GetPolitiqueChangementMotDePassePerime() override {
    return FPolitiqueChangementMotDePassePerime;
  }
  bool GetActiverEnvoiCodePINParSMS() override { return FActiverEnvoiCodePINParSMS; }
  TypeModesGestionDoubleAuthentification GetModesDoubleAuthentification() override { return FModesDoubleAuthentification; }
  bool GetAutoriserReInitialisationCodePIN() override { return FAutoriserReInitialisationCodePIN; }

  void SetTailleMinMotDePasse(int32_t AValeur) override;
  void SetOptionsGenerationMotDePasse(TypeOptionsGenerationMotDePasse AValeur) override;
  void SetDureeMaximumMotDePasse(int32_t AValeur) override;
  void SetPolitiqueChangementMotDePassePerime(TypePolitiqueChangementMotDePassePerime AValeur) override;
  void SetActiverEnvoiCodePINParSMS(bool AValeur) override;
  void SetModesDoubleAuthentification(TypeModesGestionDoubleAuthentification AValeur) override;
  void SetAutoriserReInitialisationCodePIN(bool AValeur) override;

  // Replays a modification command; other numbers are ignored.
  void AppliquerCommande(int32_t ANumero, const TDictionnaireParametres& AParametres);
  void ValeursParDefaut();
  // The seven settings, in order, as the binary formatter writes them.
  void Ecrire(IFormatter& AFormateur);
  // Assigns the fields directly, without commands; enumeration and set values outside their
  // type give the default.
  void Lire(IFormatter& AFormateur);

  void Serialiser(IFormatter& AFormateur) override { Ecrire(AFormateur); }
  void Deserialiser(IFormatter& AFormateur) override { Lire(AFormateur); }
  void AppliquerModification(int32_t AOperation, const TDictionnaireParametres& AParametres) override {
    AppliquerCommande(AOperation, AParametres);
  }

  static TypeOptionsGenerationMotDePasse OptionsParDefaut();
  static TypeModesGestionDoubleAuthentification ModesParDefaut();

private:
  int32_t FTailleMinMotDePasse = 0;
  TypeOptionsGenerationMotDePasse FOptionsGenerationMotDePasse;
  int32_t FDureeMaximumMotDePasse = 0;
  TypePolitiqueChangementMotDePassePerime FPolitiqueChangementMotDePassePerime = PCMPP_Aucune;
  bool FActiverEnvoiCodePINParSMS = false;
  TypeModesGestionDoubleAuthentification FModesDoubleAuthentification;
  bool FAutoriserReInitialisationCodePIN = true;
};

// The stored form "PSM": the parameter-set head, then the layout of the version read.
class TZudParametresSaisieMotsDePasse : public TZudParametresBase {
  QV_CLASSE(TZudParametresSaisieMotsDePasse, TZudParametresBase)
  TZudParametresSaisieMotsDePasse(TZurUrizTrans* ABase, TParametresSaisieMotsDePasse* AParametres);

  void Ecrire(IFormatter& AFormateur);
  void Lire(IFormatter& AFormateur);
  // The layout of AVersion (the version being read) and the options added for a file
  // written below 5.0.2 (AVersionLue).
  void LireSelonVersion(IFormatter& AFormateur, const TypeVersion& AVersion, const TypeVersion& AVersionLue);

private:
  TZurUrizTrans* FBaseUTI;
  TParametresSaisieMotsDePasse* FPolitique;
};

}  // namespace qv
