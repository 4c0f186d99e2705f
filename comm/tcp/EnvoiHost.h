// The host messages that each end of a TCP connection introduces itself with: the client's
// (who it is, its workstation, session and buffers, how it reached the server) and the
// server's answer (its planning, base, port and web spaces). Both travel as a small XML
// document whose root "Root" holds one element per field.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/base/Ensemble.h"
#include "core/base/ProduitVexorSystemes.h"
#include "core/base/Version.h"

namespace qv {

class TElementXml;

QV_ENUMERATION(TypeGenreProcess, GP_Inconnu, GP_Controleur, GP_Serveur, GP_Client, GP_ServeurHttp, GP_Relais, GP_ServiceWeb,
               GP_AdminClientControleur, GP_ClientEchangeData)
QV_ENUMERATION(TypeOptionLancement, OL_MiseAJour, OL_AccesParTokenSAV, OL_RetablissementConnexion)
using TypeOptionsLancement = TEnsemble<TypeOptionLancement, OL_RetablissementConnexion>;

// Only the last value of each has a byte form.
QV_ENUMERATION(TypeVersionHostServeur, VHS_HostServeur0, VHS_HostServeur1, VHS_HostServeurAncien, VHS_HostServeur2,
               VHS_HostServeur3, VHS_HostServeur)
QV_ENUMERATION(TypeVersionHostClient, VHC_HostClient0, VHC_HostClientAvant2012, VHC_HostClientAvant2013, VHC_HostClient)

// The packet-format version that a new message announces.
inline constexpr uint8_t KVersionFormatPaquetCourante = 5;

class TEnvoiHost {
public:
  virtual ~TEnvoiHost() = default;
  virtual void EcrireNoeud(TElementXml& ARacine) const;
  // True when the message is complete.
  virtual bool LireNoeud(const TElementXml& ARacine);

  TypeProduitVexorSystemes FGenreProduit = PVX_NONASSIGNE;
  std::string FNomApplication;  // not carried by the message
  TypeGenreApplicationVexor FGenreApplication = DIZ_Monoposte;
  TypeVersion FVersion;
  std::string FStrVersion;
  TypePaysDistribution FPaysDeDistribution = FRANCE;
  uint8_t FVersionFormatPaquet = KVersionFormatPaquetCourante;
  std::string FVersionWindows;

protected:
  // The XML text of the message, with its declaration and the root "Root".
  std::vector<uint8_t> EnOctets() const;
  // Loads the bytes (no network, DTD or entity) and reads them; false when they do not load.
  bool DepuisOctets(const std::vector<uint8_t>& AOctets);
};

class TEnvoiHostServeur : public TEnvoiHost {
public:
  void EcrireNoeud(TElementXml& ARacine) const override;
  bool LireNoeud(const TElementXml& ARacine) override;
  // Empty for any version but VHS_HostServeur.
  void Serialiser(TypeVersionHostServeur AVersion, std::vector<uint8_t>& ABuffer) const;
  bool Deserialiser(const std::vector<uint8_t>& ABuffer);
  static TypeVersionHostServeur GetVersionDepuisClient(TypeVersionHostClient AVersionClient);

  TypeVersionHostServeur FVersionDeserialisation = VHS_HostServeur0;
  std::string FNomFichier;
  std::string FHost;
  uint16_t FPortTCP = 0;
  uint32_t FIdentServeurDonnees = 0;
  std::string FNomPlanning;
  std::string FIdentifiantBase;
  bool FEstUneBaseClient = false;
  std::vector<std::string> FUrlsEspaces;
};

class TEnvoiHostClient : public TEnvoiHost {
public:
  void EcrireNoeud(TElementXml& ARacine) const override;
  bool LireNoeud(const TElementXml& ARacine) override;
  // Empty for any version but VHC_HostClient.
  void Serialiser(TypeVersionHostClient AVersion, std::vector<uint8_t>& ABuffer) const;
  bool Deserialiser(const std::vector<uint8_t>& ABuffer);

  TypeVersionHostClient FVersionDeserialisation = VHC_HostClient0;
  std::string FIdSession;
  int32_t FTailleBufferReception = 0;
  int32_t FTailleBufferEmission = 0;
  std::string FHost;
  std::string FIdPoste;
  TypeOptionsLancement FOptions;
  std::string FAdresseServeurDistant;
  uint16_t FPortServeurDistant = 0;
  bool FViaRelais = false;  // set on reception, not carried by the message
  bool FConnexionInterne = false;
  uint32_t FProcessId = 0;
};

}  // namespace qv
